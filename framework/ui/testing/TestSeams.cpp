/*
 * Points an operation's global list pointer at the recorder's own list, and puts the earlier
 * pointer back when the recorder goes.
 */
#include "framework/ui/testing/TestSeams.h"

#include "RecordedCalls.h"

namespace ui::test {
namespace {

std::vector<std::string>*& Slot(RecordedOperation operation) {
    return operation == RecordedOperation::MsgBox ? detail::recordedMessageBoxTexts
                                                  : detail::recordedShownUrls;
}

}  // namespace

template <RecordedOperation operation>
Recorder<operation>::Recorder() : previous_(Slot(operation)) {
    Slot(operation) = &texts_;
}

template <RecordedOperation operation>
Recorder<operation>::~Recorder() {
    Slot(operation) = previous_;
}

// The member definitions are visible only here, so both kinds are instantiated here for tests to
// link.
template class Recorder<RecordedOperation::MsgBox>;
template class Recorder<RecordedOperation::ShowURL>;

}  // namespace ui::test

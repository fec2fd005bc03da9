#include "framework/ui/testing/TestSeams.h"

#include "RecordedCalls.h"

namespace ui::test {

MsgBoxRecorder::MsgBoxRecorder() : previous_(detail::recordedMessageBoxTexts) {
    detail::recordedMessageBoxTexts = &texts_;
}

MsgBoxRecorder::~MsgBoxRecorder() {
    detail::recordedMessageBoxTexts = previous_;
}

ShowURLRecorder::ShowURLRecorder() : previous_(detail::recordedShownUrls) {
    detail::recordedShownUrls = &urls_;
}

ShowURLRecorder::~ShowURLRecorder() {
    detail::recordedShownUrls = previous_;
}

}  // namespace ui::test

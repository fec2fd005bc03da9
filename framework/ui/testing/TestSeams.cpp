#include "framework/ui/TestSeams.h"

namespace ui::test {
namespace {

MsgBoxRecorder* messageBoxes = nullptr;
ShowURLRecorder* shownUrls = nullptr;

}  // namespace

MsgBoxRecorder::MsgBoxRecorder() : previous_(messageBoxes) {
    messageBoxes = this;
}

MsgBoxRecorder::~MsgBoxRecorder() {
    messageBoxes = previous_;
}

ShowURLRecorder::ShowURLRecorder() : previous_(shownUrls) {
    shownUrls = this;
}

ShowURLRecorder::~ShowURLRecorder() {
    shownUrls = previous_;
}

bool RecordMessageBox(std::string_view text) {
    if (messageBoxes == nullptr) {
        return false;
    }
    messageBoxes->texts_.emplace_back(text);
    return true;
}

bool RecordShownURL(std::string_view url) {
    if (shownUrls == nullptr) {
        return false;
    }
    shownUrls->urls_.emplace_back(url);
    return true;
}

}  // namespace ui::test

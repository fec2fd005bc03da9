#pragma once

// Seams for tests, so that they run without a person at the screen: while a recorder lives,
// the operation records what it was given and returns at once. One of each kind at a time; a
// newer recorder hides an older one until it goes.

#include <string>
#include <vector>

namespace ui::test {

enum class RecordedOperation { MsgBox, ShowURL };

template <RecordedOperation operation>
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Every text the operation was given, oldest first.
    const std::vector<std::string>& Texts() const noexcept { return texts_; }

private:
    std::vector<std::string> texts_;
    std::vector<std::string>* previous_;
};

// The texts of the message boxes.
using MsgBoxRecorder = Recorder<RecordedOperation::MsgBox>;
// The addresses handed to the browser.
using ShowURLRecorder = Recorder<RecordedOperation::ShowURL>;

}  // namespace ui::test

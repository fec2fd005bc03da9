#pragma once

// Seams for tests, so that they run without a person at the screen: while a recorder lives,
// the operation records what it was given and returns at once. One of each kind at a time; a
// newer recorder hides an older one until it goes.

#include <string>
#include <vector>

namespace ui::test {

class MsgBoxRecorder {
public:
    MsgBoxRecorder();
    ~MsgBoxRecorder();
    MsgBoxRecorder(const MsgBoxRecorder&) = delete;
    MsgBoxRecorder& operator=(const MsgBoxRecorder&) = delete;

    // Every text MsgBox was given, oldest first.
    const std::vector<std::string>& Texts() const noexcept { return texts_; }

private:
    std::vector<std::string> texts_;
    std::vector<std::string>* previous_;
};

class ShowURLRecorder {
public:
    ShowURLRecorder();
    ~ShowURLRecorder();
    ShowURLRecorder(const ShowURLRecorder&) = delete;
    ShowURLRecorder& operator=(const ShowURLRecorder&) = delete;

    // Every address ShowURL was given, oldest first.
    const std::vector<std::string>& Urls() const noexcept { return urls_; }

private:
    std::vector<std::string> urls_;
    std::vector<std::string>* previous_;
};

}  // namespace ui::test

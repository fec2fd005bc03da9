#pragma once

#include "plugins/htmlviewer/HTMLViewerPluginAbi.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace viewertest {

// Runs the event loop until `done` holds, or the limit passes; false then.
bool WaitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(60));

// What reached the framework's side of the boundary from one view.
struct Recorder {
    std::vector<std::string> completed;  // URLs, one per DocumentComplete
    bool offMainThread = false;
};

// A widget with a plug-in view bound into it, driven through the entry table.
class TestView {
public:
    TestView();
    ~TestView();
    TestView(const TestView&) = delete;
    TestView& operator=(const TestView&) = delete;

    QuorbelHtmlView* Handle() const noexcept { return handle_; }
    const Recorder& Record() const noexcept { return *recorder_; }

    int LoadSource(const QByteArray& source, const QString& baseFile);
    // Loads the page and waits for its DocumentComplete; fails the test when it doesn't come.
    void LoadSourceAndWait(const QByteArray& source, const QString& baseFile);
    bool WaitForCompletions(size_t count);
    // Runs a script in the page and waits for its result: JSON text, or nothing when the
    // script failed.
    std::optional<std::string> Run(const QString& script);
    // Deletes the widget and with it the view; what was recorded stays readable.
    void DestroyWidget();

private:
    std::shared_ptr<Recorder> recorder_ = std::make_shared<Recorder>();
    std::unique_ptr<QWidget> widget_;
    QuorbelHtmlView* handle_ = nullptr;
};

// The file:// URL of a local file, as the view reports it.
std::string FileUrl(const QString& path);

}  // namespace viewertest

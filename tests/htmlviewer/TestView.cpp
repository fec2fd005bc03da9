/*
 * Binds a view into a shown widget and drives it through the plug-in's entry table. Answers come
 * back through C callbacks that get a context pointer: completed pages go to the Recorder, a
 * script's result to a ScriptOutcome. The waiting methods run the event loop through WaitUntil
 * until a callback has left its mark there.
 */
#include "TestView.h"

#include "ViewerPlugin.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace viewertest {

namespace {

void RecordCompletion(void* context, const char* url) {
    auto* recorder = static_cast<Recorder*>(context);
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        recorder->offMainThread = true;
    }
    // A std::string can't be made from a null pointer; the text keeps such a completion in the
    // count.
    recorder->completed.emplace_back(url != nullptr ? url : "(null)");
}

struct ScriptOutcome {
    bool done = false;
    std::optional<std::string> json;
};

void RecordScriptResult(void* context, const char* json) {
    auto* outcome = static_cast<ScriptOutcome*>(context);
    outcome->done = true;
    // A null result still sets done, so Run can tell a failed script from one that has not
    // answered.
    if (json != nullptr) {
        outcome->json = json;
    }
}

}  // namespace

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    // A condition that already holds returns here, without running the event loop.
    if (done()) {
        return true;
    }
    guard.start(limit);
    poll.start(5);
    loop.exec();
    // Asked once more instead of noting which timer ended the loop, so a condition met just at the
    // limit still counts.
    return done();
}

TestView::TestView() : widget_(std::make_unique<QWidget>()) {
    widget_->resize(800, 600);
    widget_->show();
    // The view keeps a raw pointer to the recorder. recorder_ is declared before widget_ and so is
    // destroyed after it, which keeps the pointer good while the widget goes.
    handle_ = Entry<QuorbelHtmlViewBindFn>(QUORBEL_HTMLVIEWER_BIND)(widget_.get(), RecordCompletion,
                                                                    recorder_.get());
    EXPECT_NE(handle_, nullptr);
}

TestView::~TestView() = default;

int TestView::LoadSource(const QByteArray& source, const QString& baseFile) {
    const QByteArray path = baseFile.toUtf8();
    return Entry<QuorbelLoadSourceFn>(QUORBEL_HTMLVIEWER_LOAD_SOURCE)(
        handle_, source.constData(), static_cast<size_t>(source.size()), path.constData());
}

void TestView::LoadSourceAndWait(const QByteArray& source, const QString& baseFile) {
    // Taken before the load, so that earlier completions don't satisfy the wait: with two
    // recorded, it waits for the third.
    const size_t before = recorder_->completed.size();
    ASSERT_EQ(LoadSource(source, baseFile), 1);
    ASSERT_TRUE(WaitForCompletions(before + 1))
        << "no DocumentComplete for " << baseFile.toStdString();
}

bool TestView::WaitForCompletions(size_t count) {
    return WaitUntil([&] { return recorder_->completed.size() >= count; });
}

std::optional<std::string> TestView::Run(const QString& script) {
    // Left behind when no result comes, so a late one has somewhere to go.
    auto* outcome = new ScriptOutcome;
    const QByteArray text = script.toUtf8();
    Entry<QuorbelExecuteJavaScriptFn>(QUORBEL_HTMLVIEWER_EXECUTE_JAVASCRIPT)(
        handle_, text.constData(), RecordScriptResult, outcome);
    if (!WaitUntil([&] { return outcome->done; })) {
        ADD_FAILURE() << "no result for " << text.constData();
        return std::nullopt;
    }
    std::optional<std::string> json = std::move(outcome->json);
    delete outcome;
    return json;
}

void TestView::DestroyWidget() {
    widget_.reset();
    handle_ = nullptr;
}

std::string FileUrl(const QString& path) {
    // Full encoding matters for comparing: a space in the path becomes %20.
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toStdString();
}

}  // namespace viewertest

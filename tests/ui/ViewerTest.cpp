/*
 * Drives an HTML viewer in a window: it loads pages, runs scripts in them, sends edit commands and
 * takes plug-in entries away. The fixture builds window and viewer for each test and closes the
 * window afterwards. Loading is asynchronous, so the tests wait until the connected handler has
 * added to completions_ before they look at a page. The table of plug-in entries is shared beyond
 * one test, so the test that clears entries puts them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ChartsDesign.h"
#include "UiTestSupport.h"
#include "framework/runtime/Exceptions.h"
#include "framework/runtime/PluginLoader.h"
#include "framework/ui/FolderItem.h"
#include "framework/ui/HTMLViewer.h"
#include "framework/ui/MenuBar.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/Runtime.h"
#include "framework/ui/TemporaryFiles.h"
#include "framework/ui/testing/QtAccess.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenuBar>
#include <QTest>
#include <QUrl>
#include <QWidget>

namespace {

using uitest::MakeControl;
using uitest::ScriptedWindow;

struct Completion {
    // Kept only to compare identity with the fixture's viewer; it holds no reference.
    ui::HTMLViewer* viewer;
    std::string url;
};

std::string FileUrl(const ui::FolderItem& file) {
    return QUrl::fromLocalFile(QString::fromStdString(file.NativePath()))
        .toString(QUrl::FullyEncoded)
        .toStdString();
}

// A window with the chart window's viewer, its design applied, DocumentComplete connected.
class ViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both functions are set before Constructor runs, since it raises the events that call
        // them.
        window_ = rt::New<ScriptedWindow>();
        window_->onLayout = [](ScriptedWindow& w) {
            rt::_SetProperties(rt::RefFrom(w), quorbel::ChartsWindowDesign());
        };
        window_->onCreateControls = [this](ScriptedWindow& w) {
            viewer_ = MakeControl<ui::HTMLViewer>(w, "htmlChart", quorbel::HtmlChartDesign());
            uitest::Connect(viewer_, ui::HTMLViewer::kDocumentCompleteEvent,
                            &ui::HTMLViewer::DocumentCompleteStub,
                            std::function<void(rt::Ref<ui::HTMLViewer>, std::string)>(
                                [this](rt::Ref<ui::HTMLViewer> viewer, const std::string& url) {
                                    completions_.push_back({viewer.Get(), url});
                                }));
        };
        window_->Constructor();
    }
    void TearDown() override {
        // Dropped before the window closes, so that the fixture no longer keeps the viewer alive
        // while the closing is processed.
        viewer_ = nullptr;
        ui::qt::FrameOf(*window_)->close();
        uitest::ProcessEvents();
    }

    // Makes an asynchronous call look synchronous by turning the event loop until the callback has
    // run. The result is JSON, so a string comes back inside its own quotes: the text first page
    // arrives as "first page", quotes included.
    std::optional<std::string> RunScript(const std::string& script) {
        std::optional<std::string> result;
        bool done = false;
        viewer_->_ExecuteJavaScript(script, [&](std::optional<std::string> json) {
            result = std::move(json);
            done = true;
        });
        EXPECT_TRUE(uitest::WaitUntil([&] { return done; }));
        return result;
    }

    rt::Ref<ScriptedWindow> window_;
    rt::Ref<ui::HTMLViewer> viewer_;
    std::vector<Completion> completions_;
};

TEST_F(ViewerTest, ASourceWithItsBaseFileLoadsAndRaisesDocumentCompleteWithTheFilesUrl) {
    EXPECT_EQ(viewer_->Width(), 641);
    EXPECT_EQ(viewer_->Height(), 431);
    rt::Ref<ui::FolderItem> first = ui::GetTemporaryFolderItem();
    ASSERT_TRUE(first);
    const std::string firstPath = first->NativePath();

    viewer_->LoadPage("<html><body><p id='p'>first page</p></body></html>", first);
    ASSERT_TRUE(uitest::WaitUntil([&] { return !completions_.empty(); }));
    EXPECT_EQ(completions_[0].viewer, viewer_.Get());
    EXPECT_EQ(completions_[0].url, FileUrl(*first));
    EXPECT_EQ(RunScript("document.getElementById('p').textContent"), "\"first page\"");

    // The viewer keeps the page's file while it shows it, and lets it go at the next load.
    first = nullptr;
    EXPECT_TRUE(QFile::exists(QString::fromStdString(firstPath)));
    rt::Ref<ui::FolderItem> second = ui::GetTemporaryFolderItem();
    viewer_->LoadPage("<html><body>second</body></html>", second);
    // Checked with no events processed since LoadPage, so the old file is released within the call
    // itself and not when the new page completes.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(firstPath)));
    ASSERT_TRUE(uitest::WaitUntil([&] { return completions_.size() == 2; }));
    EXPECT_EQ(completions_[1].url, FileUrl(*second));
    // A condition that never holds makes this a pause of 300 milliseconds in which events still
    // run, time for a surplus completion to show itself.
    uitest::WaitUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(completions_.size(), 2U) << "once per completed load";
}

TEST_F(ViewerTest, ANilBaseFileRaisesNilObjectException) {
    EXPECT_THROW(viewer_->LoadPage("<html></html>", nullptr), rt::NilObjectException);
}

TEST_F(ViewerTest, TheViewersOwnEditHandlersLeaveTheCommandUnhandled) {
    // False means not handled, which lets a command go on to the page; the test of the edit
    // commands below builds on that.
    EXPECT_FALSE(viewer_->_EditClear_Action());
    EXPECT_FALSE(viewer_->_EditCopy_Action());
    EXPECT_FALSE(viewer_->_EditCut_Action());
    EXPECT_FALSE(viewer_->_EditPaste_Action());
    EXPECT_FALSE(viewer_->_EditSelectAll_Action());
}

TEST_F(ViewerTest, TheOtherOperationsReachTheirEntries) {
    EXPECT_TRUE(viewer_->IsAvailable());
    EXPECT_EQ(viewer_->Renderer(), 0) << "from the design";
    viewer_->_SetUserAgent("QuorbelTest/1.0");
    EXPECT_EQ(viewer_->_UserAgent(), "QuorbelTest/1.0");
    // This test has loaded no page, so there is no history in either direction.
    EXPECT_FALSE(viewer_->_CanGoBack());
    EXPECT_FALSE(viewer_->_CanGoForward());
}

TEST_F(ViewerTest, AMissingEntryRaisesPluginUnavailableNamingIt) {
    rt::PluginEntrypointsTable& table = *rt::PluginEntrypoints();
    // Entry 4 is the one LoadPage goes through. The pointer is kept because the table has to be
    // whole again for what follows.
    void* const loadSource = table.At(4);
    table.Set(4, nullptr);
    try {
        viewer_->LoadPage("<html></html>", ui::GetTemporaryFolderItem());
        ADD_FAILURE() << "no exception";
    } catch (const rt::PluginUnavailableException& e) {
        // The message carries the full declaration of the entry, parameters included, and not just
        // its name.
        EXPECT_NE(e.Message().find("LoadPage( source as String, baseFile as FolderItem )"),
                  std::string::npos)
            << e.Message();
    }
    table.Set(4, loadSource);

    // Without the binding entry a viewer is still made, and its design applies.
    void* const bind = table.At(0);
    // The fixture's viewer was bound in SetUp; only the one made next has to do without the
    // binding.
    table.Set(0, nullptr);
    const auto unbound =
        MakeControl<ui::HTMLViewer>(*window_, "unbound", quorbel::HtmlChartDesign());
    EXPECT_EQ(unbound->Width(), 641);
    // Only the binding entry is gone, yet the call still raises: a viewer that was never bound
    // cannot use the entries that remain.
    EXPECT_THROW(unbound->LoadURL("about:blank"), rt::PluginUnavailableException);
    table.Set(0, bind);
}

TEST_F(ViewerTest, EditCommandsLeftUnhandledByTheViewerWorkInThePageOnce) {
    rt::Ref<ui::MenuBar> bar = rt::New<ui::MenuBar>();
    rt::Ref<ui::MenuItem> edit = rt::New<ui::MenuItem>();
    edit->SetName("EditMenu");
    edit->SetText("&Edit");
    for (const auto& [name, shortcut] :
         {std::pair{"EditSelectAll", "Cmd+A"}, std::pair{"EditCopy", "Cmd+C"},
          std::pair{"EditUndo", "Cmd+Z"}}) {
        rt::Ref<ui::MenuItem> item = rt::New<ui::MenuItem>();
        item->SetName(name);
        item->SetText(name);
        item->SetKeyboardShortcut(shortcut);
        edit->Append(item);
    }
    // As the chart window registers them: the viewer's own handlers, answering False.
    int handled = 0;
    // Wraps a viewer's handler so that each call is counted and its answer passed on unchanged.
    // The answer has to stay False, or the command would stop at the handler and never reach the
    // page.
    const auto countAnd = [&handled](bool (ui::HTMLViewer::*handler)()) {
        return [&handled, routine = rt::MethodRoutine(handler)](
                   rt::Object* target, std::span<const rt::Value> arguments) {
            ++handled;
            return routine(target, arguments);
        };
    };
    // Select All and Copy get counted handlers; Undo gets none and so adds nothing to the count.
    viewer_->_AddMenuHandler("EditSelectAll", countAnd(&ui::HTMLViewer::_EditSelectAll_Action));
    viewer_->_AddMenuHandler("EditCopy", countAnd(&ui::HTMLViewer::_EditCopy_Action));
    bar->Append(edit);
    window_->SetMenuBar(bar);
    viewer_->LoadPage("<html><body>chart text</body></html>", ui::GetTemporaryFolderItem());
    ASSERT_TRUE(uitest::WaitUntil([&] { return !completions_.empty(); }));
    QWidget* frame = ui::qt::FrameOf(*window_);
    frame->activateWindow();
    // Keys reach the page only in an active window with a focused widget, so both are waited for
    // before any shortcut is typed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    viewer_->SetFocus();
    ASSERT_TRUE(uitest::WaitUntil([&] { return QApplication::focusWidget() != nullptr; }));
    const auto selected = [this] {
        return RunScript("window.getSelection().toString()") == "\"chart text\"";
    };
    const auto copied = [] { return QApplication::clipboard()->text() == "chart text"; };

    // Chosen from the menu, then by the shortcuts as a person types them.
    const std::vector<std::function<void(const char*, Qt::Key)>> ways = {
        [this](const char* item, Qt::Key) {
            ui::qt::MenuBarOf(*window_)->findChild<QAction*>(item)->trigger();
        },
        [frame](const char*, Qt::Key key) {
            // The shortcuts were written with Cmd, and here they answer to the Control key.
            QTest::keyClick(frame->windowHandle(), key, Qt::ControlModifier);
        },
    };
    for (size_t way = 0; way < ways.size(); ++way) {
        SCOPED_TRACE(way == 0 ? "from the menu" : "by the shortcuts");
        // Clears the selection and the clipboard, so that the second way cannot pass on what the
        // first one left.
        RunScript("window.getSelection().removeAllRanges()");
        QApplication::clipboard()->clear();
        ways[way]("EditSelectAll", Qt::Key_A);
        // The page selects in its own time; a copy sent before the selection is there would have
        // nothing to take.
        ASSERT_TRUE(uitest::WaitUntil(selected));
        ways[way]("EditCopy", Qt::Key_C);
        EXPECT_TRUE(uitest::WaitUntil(copied));
        // Undo has nothing to act on; what the page leaves unhandled does not come back.
        ways[way]("EditUndo", Qt::Key_Z);
        // A command that came back from the page would reach the handlers again within this pause
        // and raise the count.
        uitest::WaitUntil([] { return false; }, std::chrono::milliseconds(300));
    }
    // Two ways times two counted commands make 4; a larger number means that a command went round
    // twice.
    EXPECT_EQ(handled, 4) << "each handler ran once for each command";
}

TEST_F(ViewerTest, TheViewerListsFinaliserLetsGoOfEveryView) {
    rt::Ref<ui::FolderItem> file = ui::GetTemporaryFolderItem();
    const std::string path = file->NativePath();
    viewer_->LoadPage("<html><body>kept</body></html>", file);
    // Leaves the viewer as the only holder of the page's file.
    file = nullptr;
    ASSERT_TRUE(uitest::WaitUntil([&] { return !completions_.empty(); }));

    for (const rt::FinalizerEntry& finalizer : ui::FrameworkFinalizers()) {
        finalizer.run();
    }
    // The viewer object itself is still alive through viewer_; what has gone is its widget, and
    // with it the hold on the page's file.
    EXPECT_EQ(ui::qt::WidgetOf(*viewer_), nullptr);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

}  // namespace

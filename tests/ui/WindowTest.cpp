/*
 * Runs framework windows on real Qt widgets and checks both sides, the values a control reports
 * and what its widget shows. A test makes a ScriptedWindow, hangs lambdas on its events and calls
 * Constructor, which raises Layout and CreateControls and, unless the design is hidden, Open. The
 * lambdas must therefore be in place before Constructor, since Layout applies the window's design
 * and CreateControls adds its controls. Controls are then fetched by name and their widgets read
 * through the ui::qt accessors. The framework keeps a reference to an open window, so a test ends
 * by closing it and letting events run.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "AboutMacDesign.h"
#include "ChartsDesign.h"
#include "UiTestSupport.h"
#include "framework/runtime/Callbacks.h"
#include "framework/runtime/Exceptions.h"
#include "framework/runtime/PropertyList.h"
#include "framework/runtime/PropertyListWriter.h"
#include "framework/ui/Label.h"
#include "framework/ui/Line.h"
#include "framework/ui/MenuBar.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/TextField.h"
#include "framework/ui/testing/QtAccess.h"
#include "framework/ui/testing/TestSeams.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

namespace {

using uitest::MakeControl;
using uitest::ScriptedWindow;

// Closes the window as its close button does and lets the framework let go of it.
void CloseWindow(const ui::Window& window) {
    ui::qt::FrameOf(window)->close();
    uitest::ProcessEvents();
}

// Reads the widget and not the control's own Left, Top, Width and Height. The two can differ: the
// rule in the About design reports a width of 100 while its widget is 331 wide.
QRect GeometryOf(const ui::RectControl& control) {
    return ui::qt::WidgetOf(control)->geometry();
}

// Builds the chart window for a test, with a menu bar if one is given. The returned window has
// been through Constructor, so its controls can be looked up at once, and the caller has to close
// it.
rt::Ref<ScriptedWindow> ChartDesignWindow(const rt::Ref<ui::MenuBar>& bar = nullptr) {
    rt::Ref<ScriptedWindow> window = rt::New<ScriptedWindow>();
    // The lambda holds its own reference to the bar, because it stays in the window after this
    // function has returned and the parameter is gone. The bar is set before the design, so the
    // design's sizes reach a window that already has it.
    window->onLayout = [bar](ScriptedWindow& w) {
        if (bar) {
            w.SetMenuBar(bar);
        }
        rt::_SetProperties(rt::RefFrom(w), quorbel::ChartsWindowDesign());
    };
    window->onCreateControls = [](ScriptedWindow& w) {
        MakeControl<ui::PushButton>(w, "pbGraph", quorbel::PbGraphDesign());
        MakeControl<ui::Label>(w, "lbFlips", quorbel::LbFlipsDesign());
        MakeControl<ui::Label>(w, "lbStartingPrice", quorbel::LbStartingPriceDesign());
        MakeControl<ui::TextField>(w, "tfPrice", quorbel::TfPriceDesign());
        MakeControl<ui::Label>(w, "lbPerFlip", quorbel::LbPerFlipDesign());
        MakeControl<ui::TextField>(w, "tfFlip", quorbel::TfFlipDesign());
        MakeControl<ui::TextField>(w, "tfNumber", quorbel::TfNumberDesign());
        MakeControl<ui::Label>(w, "lbGraphs", quorbel::LbGraphsDesign());
        MakeControl<ui::PushButton>(w, "pbBack", quorbel::PbBackDesign());
    };
    window->Constructor();
    return window;
}

TEST(WindowDesign, ChartDesignGivesSizeTitleLimitsAndControls) {
    const rt::Ref<ScriptedWindow> window = ChartDesignWindow();
    QWidget* frame = ui::qt::FrameOf(*window);

    EXPECT_EQ(window->Width(), 640);
    EXPECT_EQ(window->Height(), 480);
    EXPECT_EQ(frame->size(), QSize(640, 480));
    EXPECT_EQ(frame->windowTitle(), "Quorbel");
    EXPECT_EQ(frame->minimumSize(), QSize(610, 400));
    EXPECT_EQ(frame->maximumSize(), QSize(32000, 32000));
    EXPECT_TRUE(frame->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(frame->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(frame->isVisible()) << "a design with Visible True opens at construction";

    const auto graph = rt::RuntimeCheckCast<ui::PushButton>(window->_ControlByName("pbGraph"));
    ASSERT_TRUE(graph);
    // The button's right edge is at 554 + 80 = 634, 6 short of the content's 640, and its bottom
    // at 445 + 22 = 467, 13 short of 480.
    EXPECT_EQ(GeometryOf(*graph), QRect(554, 445, 80, 22));
    // These static casts are unchecked. They rely on a push button being shown by a QPushButton, a
    // label by a QLabel and a text field by a QLineEdit, so a change of widget class in the
    // framework has to be followed here.
    EXPECT_EQ(static_cast<QPushButton*>(ui::qt::WidgetOf(*graph))->text(), "Graph");
    EXPECT_EQ(graph->Index(), INT32_MIN);

    const auto caption = rt::RuntimeCheckCast<ui::Label>(window->_ControlByName("lbFlips"));
    ASSERT_TRUE(caption);
    auto* captionLabel = static_cast<QLabel*>(ui::qt::WidgetOf(*caption));
    EXPECT_EQ(captionLabel->text(), "Number of Flips:");
    EXPECT_TRUE(captionLabel->alignment().testFlag(Qt::AlignRight)) << "hugs its field";
    // Compared with the application's font and not with a number, since the default size depends
    // on the machine.
    EXPECT_EQ(captionLabel->font().pointSizeF(), QApplication::font().pointSizeF());

    const auto price = rt::RuntimeCheckCast<ui::TextField>(window->_ControlByName("tfPrice"));
    ASSERT_TRUE(price);
    EXPECT_EQ(price->Text(), "50.00");
    EXPECT_TRUE(
        static_cast<QLineEdit*>(ui::qt::WidgetOf(*price))->alignment().testFlag(Qt::AlignRight));
    EXPECT_FALSE(window->_ControlByName("htmlChart")) << "an unknown name gives nil";

    CloseWindow(*window);
}

TEST(WindowDesign, MenuBarSitsAboveTheContentAndAddsToTheOuterHeight) {
    rt::Ref<ui::MenuBar> bar = rt::New<ui::MenuBar>();
    rt::Ref<ui::MenuItem> file = rt::New<ui::MenuItem>();
    file->SetName("FileMenu");
    file->SetText("&File");
    bar->Append(file);
    const rt::Ref<ScriptedWindow> window = ChartDesignWindow(bar);

    // The bar's height depends on the platform's style, so it is measured. It must be above zero,
    // or the sums below would also hold for a bar that takes no room.
    const int barHeight = ui::qt::MenuBarOf(*window)->height();
    ASSERT_GT(barHeight, 0);
    // With a bar 22 high, for instance, the frame is 640x502 and the content starts at y = 22,
    // still 480 high. Height counts the content alone.
    EXPECT_EQ(ui::qt::FrameOf(*window)->size(), QSize(640, 480 + barHeight));
    EXPECT_EQ(ui::qt::ContentOf(*window)->geometry(), QRect(0, barHeight, 640, 480));
    EXPECT_EQ(window->Height(), 480);
    // The lower limit grows with the bar too, so the content itself can't be made lower than the
    // designed 400.
    EXPECT_EQ(ui::qt::FrameOf(*window)->minimumSize(), QSize(610, 400 + barHeight));
    const auto back = rt::RuntimeCheckCast<ui::PushButton>(window->_ControlByName("pbBack"));
    EXPECT_EQ(GeometryOf(*back), QRect(470, 445, 80, 22)) << "controls keep their places";

    CloseWindow(*window);
}

TEST(WindowDesign, AboutDesignIsFixedInSizeWithCentredTextsAndItsRule) {
    rt::Ref<ScriptedWindow> window = rt::New<ScriptedWindow>();
    window->onLayout = [](ScriptedWindow& w) {
        rt::_SetProperties(rt::RefFrom(w), quorbel::AboutMacWindowDesign());
    };
    window->onCreateControls = [](ScriptedWindow& w) {
        MakeControl<ui::Label>(w, "lbCopyright", quorbel::LbCopyrightDesign());
        MakeControl<ui::Line>(w, "Line1", quorbel::Line1Design());
    };
    window->Constructor();
    QWidget* frame = ui::qt::FrameOf(*window);

    EXPECT_EQ(frame->windowTitle(), "About");
    // Equal lower and upper limits are what keep Qt from resizing the frame.
    EXPECT_EQ(frame->minimumSize(), QSize(374, 331));
    EXPECT_EQ(frame->maximumSize(), QSize(374, 331)) << "not resizeable";
    EXPECT_FALSE(frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    const auto notice = rt::RuntimeCheckCast<ui::Label>(window->_ControlByName("lbCopyright"));
    auto* noticeLabel = static_cast<QLabel*>(ui::qt::WidgetOf(*notice));
    EXPECT_EQ(noticeLabel->text().count('\n'), 3) << "each carriage return breaks the line";
    EXPECT_FALSE(noticeLabel->text().contains('\r'));
    // The conversion to line feeds is for the widget only. The control keeps the carriage returns,
    // so program code that reads Text gets the string it set.
    EXPECT_EQ(notice->Text(), quorbel::AboutNoticeText()) << "the text reads back as given";
    EXPECT_TRUE(noticeLabel->alignment().testFlag(Qt::AlignHCenter));
    EXPECT_TRUE(noticeLabel->wordWrap());

    const auto rule = rt::RuntimeCheckCast<ui::Line>(window->_ControlByName("Line1"));
    // Both end points are drawn, so the widget is 350 - 20 + 1 = 331 wide and 128 - 128 + 1 = 1
    // high.
    EXPECT_EQ(GeometryOf(*rule), QRect(20, 128, 331, 1)) << "drawn from (20,128) to (350,128)";
    EXPECT_EQ(rule->Left(), 20);
    EXPECT_EQ(rule->Width(), 100) << "its own bounds are kept";

    CloseWindow(*window);
}

// One label's locks and where they should take it. The name also serves as the control's name in
// the window, so it has to be unique among the cases.
struct LockCase {
    const char* name;
    bool left, top, right, bottom;
    QRect after;  // bounds after the content grows from 400x300 to 500x350
};

TEST(WindowLocks, ControlsKeepTheirDistancesToTheLockedEdges) {
    // Each label starts at (10,20) with 100x30, and the content grows by 100 across and 50 down.
    // Locking both opposite edges stretches the label: 100 + 100 = 200 wide, 30 + 50 = 80 high.
    // Locking only the right or bottom edge moves it: 10 + 100 = 110, 20 + 50 = 70. With neither
    // far edge locked it stays put, and having no lock at all acts like top and left.
    const LockCase cases[] = {
        {"topLeft", true, true, false, false, QRect(10, 20, 100, 30)},
        {"none", false, false, false, false, QRect(10, 20, 100, 30)},
        {"leftRight", true, true, true, false, QRect(10, 20, 200, 30)},
        {"rightBottom", false, false, true, true, QRect(110, 70, 100, 30)},
        {"allFour", true, true, true, true, QRect(10, 20, 200, 80)},
    };
    rt::Ref<ScriptedWindow> window = rt::New<ScriptedWindow>();
    std::vector<int32_t> widthsSeenByResized;
    window->onLayout = [](ScriptedWindow& w) {
        rt::_SetProperties(
            rt::RefFrom(w),
            rt::PropertyListWriter().Int32("Width", 400).Int32("Height", 300).Take());
    };
    window->onCreateControls = [&cases](ScriptedWindow& w) {
        for (const LockCase& c : cases) {
            MakeControl<ui::Label>(w, c.name,
                                   rt::PropertyListWriter()
                                       .Int32("Left", 10)
                                       .Int32("Top", 20)
                                       .Int32("Width", 100)
                                       .Int32("Height", 30)
                                       .Boolean("LockLeft", c.left)
                                       .Boolean("LockTop", c.top)
                                       .Boolean("LockRight", c.right)
                                       .Boolean("LockBottom", c.bottom)
                                       .Take());
        }
    };
    // Notes the label's width as a Resized handler sees it. If the event came before the controls
    // were moved, the last entry would be the old 100 and not 200.
    window->onResized = [&widthsSeenByResized](ScriptedWindow& w) {
        widthsSeenByResized.push_back(
            rt::RuntimeCheckCast<ui::Label>(w._ControlByName("leftRight"))->Width());
    };
    window->Constructor();

    // Resizes the native frame from outside, as a user would, so the window learns of it through
    // Qt and the test waits for Width to follow. There is no menu bar, so frame and content have
    // the same size.
    ui::qt::FrameOf(*window)->resize(500, 350);
    ASSERT_TRUE(uitest::WaitUntil([&] { return window->Width() == 500; }));

    for (const LockCase& c : cases) {
        const auto control = rt::RuntimeCheckCast<ui::Label>(window->_ControlByName(c.name));
        EXPECT_EQ(GeometryOf(*control), c.after) << c.name;
        EXPECT_EQ(QRect(control->Left(), control->Top(), control->Width(), control->Height()),
                  c.after)
            << c.name;
    }
    // Calling back() on an empty vector is undefined, so the test stops here if no Resized came.
    ASSERT_FALSE(widthsSeenByResized.empty());
    EXPECT_EQ(widthsSeenByResized.back(), 200) << "Resized comes after the controls moved";

    // Shrinking back restores the designed bounds exactly.
    window->SetWidth(400);
    // No wait follows, unlike after the frame's own resize: the setters must have moved the
    // controls by the time they return. The content passes through 400x350 on the way, which must
    // leave no trace in the bounds.
    window->SetHeight(300);
    for (const LockCase& c : cases) {
        const auto control = rt::RuntimeCheckCast<ui::Label>(window->_ControlByName(c.name));
        EXPECT_EQ(GeometryOf(*control), QRect(10, 20, 100, 30)) << c.name;
    }
    CloseWindow(*window);
}

TEST(WindowEvents, OpenComesOnceAfterTheConstructionEvents) {
    rt::Ref<ScriptedWindow> window = rt::New<ScriptedWindow>();
    window->Constructor();
    // The whole log is compared, so an extra event fails the test as well as a missing or
    // misplaced one. No design is applied here, and the window still opens during construction.
    EXPECT_EQ(window->log, (std::vector<std::string>{"Layout", "CreateControls", "Open"}));
    window->Show();
    window->Show();
    EXPECT_EQ(window->log.size(), 3U) << "Open is raised once";
    CloseWindow(*window);
}

TEST(WindowEvents, HiddenDesignOpensAtTheFirstShow) {
    rt::Ref<ScriptedWindow> window = rt::New<ScriptedWindow>();
    window->onLayout = [](ScriptedWindow& w) {
        rt::_SetProperties(rt::RefFrom(w),
                           rt::PropertyListWriter().Boolean("Visible", false).Take());
    };
    window->Constructor();
    EXPECT_EQ(window->log, (std::vector<std::string>{"Layout", "CreateControls"}));
    EXPECT_FALSE(ui::qt::FrameOf(*window)->isVisible());
    // The width really changes here, and again to 360 after Show, so the missing event is due to
    // the window not being open yet and not to an unchanged size.
    window->SetWidth(350);
    EXPECT_EQ(window->log.size(), 2U) << "no Resized before the window opens";

    window->Show();
    EXPECT_EQ(window->log.back(), "Open");
    EXPECT_TRUE(ui::qt::FrameOf(*window)->isVisible());
    window->SetWidth(360);
    EXPECT_EQ(window->log.back(), "Resized");
    CloseWindow(*window);
}

TEST(WindowLifetime, ClosingReleasesTheWindowAndRunsItsDestructor) {
    // The counter is shared by all ScriptedWindows in the process, so the tests compare with its
    // value at the start and not with zero.
    const int livingBefore = ScriptedWindow::living;
    const ui::Window* made = nullptr;
    {
        // The program keeps no reference of its own.
        rt::Ref<ScriptedWindow> window = rt::New<ScriptedWindow>();
        window->Constructor();
        made = window.Get();
    }
    ASSERT_EQ(ScriptedWindow::living, livingBefore + 1) << "the framework holds the window";
    QWidget* frame = nullptr;
    {
        // This reference must end with the block. Held any longer, it would keep the window alive
        // and the wait at the end of the test would fail.
        const rt::Ref<ui::Window> held = ui::Window::_GetImplicitWindow("ScriptedWindow");
        ASSERT_EQ(held.Get(), made);
        EXPECT_FALSE(ui::Window::_GetImplicitWindow("OtherWindow"));
        frame = ui::qt::FrameOf(*held);
    }

    // Closing takes the window out of the lookup at once, but the framework's reference goes only
    // later, when events run. The object thus outlives the call that closes it, and WaitUntil
    // gives the release its chance.
    frame->close();
    EXPECT_EQ(ScriptedWindow::living, livingBefore + 1) << "not inside its own close";
    EXPECT_FALSE(ui::Window::_GetImplicitWindow("ScriptedWindow")) << "closed: no longer found";
    ASSERT_TRUE(uitest::WaitUntil([&] { return ScriptedWindow::living == livingBefore; }));
}

TEST(WindowLifetime, AWindowLetGoOfByItsOpenHandlerLivesUntilOpenIsOver) {
    const int livingBefore = ScriptedWindow::living;
    int livingInOpen = 0;
    ScriptedWindow* window = nullptr;
    {
        const rt::Ref<ScriptedWindow> made = rt::New<ScriptedWindow>();
        // Hidden, so that Open waits for Show. A visible design would open inside Constructor,
        // while the local reference still keeps the window alive, and the case would not be
        // tested.
        made->onLayout = [](ScriptedWindow& w) {
            rt::_SetProperties(rt::RefFrom(w),
                               rt::PropertyListWriter().Boolean("Visible", false).Take());
        };
        made->onOpen = [&livingInOpen](ScriptedWindow& w) {
            // CloseWindow also runs events, so the framework's deferred release happens while this
            // handler is still running.
            CloseWindow(w);  // the framework lets go of it, the last reference but Open's own
            livingInOpen = ScriptedWindow::living;
        };
        made->Constructor();
        window = made.Get();
    }

    // Show is called through a plain pointer, since any reference held here would spoil the case.
    // The window is gone when Show returns, so the pointer must not be used afterwards.
    window->Show();
    // The text describes the failure, a count that has already dropped while Open was running.
    EXPECT_EQ(livingInOpen, livingBefore + 1) << "freed under its running Open";
    EXPECT_EQ(ScriptedWindow::living, livingBefore) << "let go of once Open is over";
}

TEST(WindowEvents, ExceptionInAHandlerIsReportedOnceAndTheLoopGoesOn) {
    const ui::test::MsgBoxRecorder messages;
    rt::Ref<ScriptedWindow> window = rt::New<ScriptedWindow>();
    int actions = 0;
    window->onCreateControls = [&actions](ScriptedWindow& w) {
        const auto button = MakeControl<ui::PushButton>(w, "pbThrow");
        uitest::Connect(button, ui::PushButton::kActionEvent, &ui::PushButton::ActionStub,
                        std::function<void(rt::Ref<ui::PushButton>)>([&actions](auto) {
                            // Counted before the throw, as nothing after it runs.
                            ++actions;
                            throw rt::OutOfBoundsException("index 7");
                        }));
    };
    window->Constructor();
    const auto button = rt::RuntimeCheckCast<ui::PushButton>(window->_ControlByName("pbThrow"));
    const int reportedBefore = rt::UnhandledExceptionCount();

    // Push runs the handler within the call, and the exception must not come out of it: the
    // framework turns it into one message with the type, the text and the error number, and adds
    // one to the count of unhandled exceptions.
    button->Push();
    ASSERT_EQ(messages.Texts().size(), 1U);
    EXPECT_NE(messages.Texts()[0].find("OutOfBoundsException"), std::string::npos);
    EXPECT_NE(messages.Texts()[0].find("index 7"), std::string::npos);
    EXPECT_NE(messages.Texts()[0].find(std::to_string(rt::OutOfBoundsException::kNumber)),
              std::string::npos);
    EXPECT_EQ(rt::UnhandledExceptionCount(), reportedBefore + 1);

    // The event loop goes on, and so does the button.
    uitest::ProcessEvents();
    button->Push();
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(messages.Texts().size(), 2U);
    CloseWindow(*window);
}

TEST(WindowThreads, UserInterfaceOperationsRefuseOtherThreads) {
    rt::Ref<ScriptedWindow> window = rt::New<ScriptedWindow>();
    window->Constructor();
    // Made here on the main thread, so that the other thread only performs the operations under
    // test on them.
    const rt::Ref<ui::Label> label = rt::New<ui::Label>();
    const rt::Ref<ui::MenuItem> item = rt::New<ui::MenuItem>();
    std::vector<std::string> refused;
    std::thread other([&] {
        // Records the operation's name only if it throws the expected exception. One that goes
        // through leaves a gap in the list, which shows which check is missing. Any other
        // exception would leave the thread's function and end the whole test program.
        const auto attempt = [&refused](const char* what, const auto& operation) {
            try {
                operation();
            } catch (const rt::ThreadAccessingUIException&) {
                refused.emplace_back(what);
            }
        };
        attempt("Constructor", [&] { label->Constructor(); });
        attempt("_AddControl", [&] { window->_AddControl("label", label); });
        attempt("_AddMenuHandler", [&] { label->_AddMenuHandler("EditCut", {}); });
        attempt("MenuBar", [&] { window->MenuBar(); });
        attempt("SetText", [&] { item->SetText("&File"); });
        attempt("Append", [&] { item->Append(rt::New<ui::MenuItem>()); });
        attempt("_Lookup", [&] { item->_Lookup("EditCut"); });
    });
    // The list has no lock of its own, so it may be read only once the other thread has finished.
    other.join();
    EXPECT_EQ(refused, (std::vector<std::string>{"Constructor", "_AddControl", "_AddMenuHandler",
                                                 "MenuBar", "SetText", "Append", "_Lookup"}));
    CloseWindow(*window);
}

}  // namespace

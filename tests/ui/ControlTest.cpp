/*
 * Checks the framework's controls against the Qt widgets that carry them. The fixture opens and
 * activates a window, a test puts controls on it from a name and a design, and then it acts on one
 * side and reads the other: synthetic mouse and key events go to the Qt widget and are seen in the
 * control's events, or a property is set on the control and read from the widget. The keyboard
 * state from ui::Keyboard() outlasts a single control, so several tests check that keys read as up
 * again.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "framework/runtime/PropertyList.h"
#include "framework/runtime/PropertyListWriter.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/Label.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/TextField.h"
#include "framework/ui/testing/QtAccess.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using uitest::MakeControl;
using uitest::ScriptedWindow;

// One open window per test, closed at the end.
class ControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = rt::New<ScriptedWindow>();
        window_->Constructor();
        QWidget* frame = ui::qt::FrameOf(*window_);
        frame->activateWindow();
        // Keyboard focus needs an active window, and activation arrives asynchronously. If it
        // fails, this assertion makes GoogleTest skip the test body, though TearDown() still runs.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    void TearDown() override {
        ui::qt::FrameOf(*window_)->close();
        // Lets the events that closing leaves behind run now, so that they don't reach the next
        // test's window.
        uitest::ProcessEvents();
    }

    // An empty design leaves the control with its defaults; otherwise it holds the bytes that a
    // PropertyListWriter's Take() returns.
    template <class Control>
    rt::Ref<Control> Make(std::string_view name, std::string_view design = {}) {
        return MakeControl<Control>(*window_, name, design);
    }

    rt::Ref<ScriptedWindow> window_;
};

// Covers both ways to raise Action, a real click and a call to Push(). The handler stores the
// sender's address, so the comparison shows that the event carries this very button and not just
// one like it.
TEST_F(ControlTest, ClickAndPushRaiseActionWithTheButtonUnlessItIsDisabled) {
    const auto button = Make<ui::PushButton>("pbGraph");
    std::vector<ui::PushButton*> senders;
    uitest::Connect(
        button, ui::PushButton::kActionEvent, &ui::PushButton::ActionStub,
        std::function<void(rt::Ref<ui::PushButton>)>(
            [&senders](rt::Ref<ui::PushButton> sender) { senders.push_back(sender.Get()); }));
    QWidget* widget = ui::qt::WidgetOf(*button);

    QTest::mouseClick(widget, Qt::LeftButton);
    button->Push();
    EXPECT_EQ(senders, (std::vector<ui::PushButton*>{button.Get(), button.Get()}));

    button->SetEnabled(false);
    QTest::mouseClick(widget, Qt::LeftButton);
    button->Push();
    EXPECT_EQ(senders.size(), 2U) << "a disabled button refuses clicks and pushes";

    // Disabling must not be final: the same connection has to deliver the third Action once the
    // button is enabled again.
    button->SetEnabled(true);
    button->SetCaption("Wait...");
    EXPECT_EQ(static_cast<QPushButton*>(widget)->text(), "Wait...");
    button->Push();
    EXPECT_EQ(senders.size(), 3U);
}

// The handler's answer decides whether a key goes on to the field. Three keys are traced: 7
// answers False and is typed, Return answers True and is held back, and the keypad's Enter answers
// False and reaches the field.
TEST_F(ControlTest, KeyDownTrueKeepsTheKeyFromTheFieldAndFalseLetsItIn) {
    const auto field = Make<ui::TextField>("tfNumber");
    struct Seen {
        std::string key;
        bool returnDown;
        bool enterDown;
    };
    std::vector<Seen> seen;
    uitest::Connect(field, ui::RectControl::kKeyDownEvent, &ui::RectControl::KeyDownStub,
                    std::function<bool(rt::Ref<ui::TextField>, std::string)>(
                        [&seen](rt::Ref<ui::TextField>, const std::string& key) {
                            // Read inside the handler, so the keyboard state must already include
                            // the key whose KeyDown is running. As the checks below show, 36 goes
                            // with Return and 76 with the keypad's Enter.
                            const bool returnDown = ui::Keyboard()->AsyncKeyDown(36);
                            seen.push_back({key, returnDown, ui::Keyboard()->AsyncKeyDown(76)});
                            return returnDown;  // the program's test: Return held makes a chart
                        }));
    auto* edit = static_cast<QLineEdit*>(ui::qt::WidgetOf(*field));
    field->SetFocus();
    // QLineEdit emits returnPressed for Return and for Enter alike, so the count tells how many of
    // the two got through.
    QSignalSpy returnPressed(edit, &QLineEdit::returnPressed);

    QTest::keyClick(edit, Qt::Key_7);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);

    // Stops the test here if a key raised no event, since the lines below index all three entries.
    ASSERT_EQ(seen.size(), 3U);
    EXPECT_EQ(seen[0].key, "7");
    EXPECT_FALSE(seen[0].returnDown);
    EXPECT_EQ(seen[1].key, "\r");
    EXPECT_TRUE(seen[1].returnDown) << "Return is held while its KeyDown runs";
    EXPECT_FALSE(seen[2].returnDown) << "the keypad's Enter is another key";
    EXPECT_TRUE(seen[2].enterDown);
    EXPECT_EQ(field->Text(), "7") << "False lets the digit in";
    EXPECT_EQ(returnPressed.count(), 1) << "True kept Return from the field; Enter got through";
    EXPECT_FALSE(ui::Keyboard()->AsyncKeyDown(36)) << "released";
    EXPECT_FALSE(ui::Keyboard()->AsyncKeyDown(76));
}

TEST_F(ControlTest, LabelShowsItsTextAlignmentSizeAndColour) {
    const auto label =
        Make<ui::Label>("lbNotice", rt::PropertyListWriter()
                                        .Text("Text", "one\rtwo")
                                        .Int32("TextAlign", 1)
                                        .Colour("TextColor", rt::Color{{0x10, 0x20, 0x30, 0x00}})
                                        .Boolean("Multiline", true)
                                        .Boolean("Transparent", false)
                                        .Text("TextFont", "System")
                                        .Single("TextSize", 0.0F)
                                        .Boolean("Bold", true)
                                        .Take());
    auto* widget = static_cast<QLabel*>(ui::qt::WidgetOf(*label));
    // The control's text separates lines with a carriage return, the widget's with a line feed.
    // The conversion has to stay on the widget's side, so that Text() gives back what the design
    // held.
    EXPECT_EQ(widget->text(), "one\ntwo");
    EXPECT_EQ(label->Text(), "one\rtwo");
    EXPECT_TRUE(widget->alignment().testFlag(Qt::AlignHCenter));
    EXPECT_TRUE(widget->wordWrap());
    EXPECT_TRUE(widget->autoFillBackground()) << "not transparent";
    EXPECT_EQ(widget->palette().color(QPalette::WindowText), QColor(0x10, 0x20, 0x30))
        << "opaque: the fourth byte is not alpha";
    // A TextSize of 0 and the font name System both stand for the application's own font, whatever
    // that is on the machine running the test.
    EXPECT_EQ(widget->font().pointSizeF(), QApplication::font().pointSizeF());
    EXPECT_EQ(widget->font().family(), QApplication::font().family());
    EXPECT_TRUE(widget->font().bold());

    label->SetTextSize(11.0F);
    EXPECT_EQ(widget->font().pixelSize(), 11) << "a point of the design is one of its pixels";
    EXPECT_EQ(label->TextSize(), 11.0F);
}

// A right-aligned caption (TextAlign 2) whose text needs more than its 95 units must grow to the
// left, because its right edge is what lines up with the field beside it. Only the widget grows;
// the control's own bounds stay as designed.
TEST_F(ControlTest, ACaptionWiderThanItsRectangleStillEndsAtItsField) {
    const auto caption =
        Make<ui::Label>("lbFlips", rt::PropertyListWriter()
                                       .Int32("Left", 205)
                                       .Int32("Width", 95)
                                       .Text("Text", "Number of Flips, all of them:")
                                       .Int32("TextAlign", 2)
                                       .Take());
    const QRect shown = ui::qt::WidgetOf(*caption)->geometry();
    // QRect::right() is left + width - 1, so the last column of the designed rectangle is 205 + 95
    // - 1 = 299.
    EXPECT_EQ(shown.right(), 205 + 95 - 1);
    EXPECT_GE(shown.width(), ui::qt::WidgetOf(*caption)->sizeHint().width()) << "not cut";
    EXPECT_EQ(caption->Left(), 205) << "its bounds read back as designed";
    EXPECT_EQ(caption->Width(), 95);
}

TEST_F(ControlTest, TextFieldTakesItsDesign) {
    const auto field = Make<ui::TextField>(
        "tfSecret", rt::PropertyListWriter()
                        .Text("Text", "abc")
                        .Int32("Alignment", 2)
                        .Boolean("Password", true)
                        .Boolean("ReadOnly", true)
                        .Int32("LimitText", 5)
                        .Text("CueText", "type here")
                        .Colour("BackColor", rt::Color{{0xff, 0xff, 0xff, 0x00}})
                        .Colour("TextColor", rt::Color{})
                        .Text("HelpTag", "the secret")
                        .Boolean("Enabled", false)
                        .Take());
    auto* edit = static_cast<QLineEdit*>(ui::qt::WidgetOf(*field));
    EXPECT_EQ(edit->text(), "abc");
    EXPECT_TRUE(edit->alignment().testFlag(Qt::AlignRight));
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->maxLength(), 5);
    EXPECT_EQ(edit->placeholderText(), "type here");
    // The field is disabled by now, so its palette answers from the disabled colour group: the
    // design's colours have to hold there too.
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(edit->toolTip(), "the secret");
    EXPECT_FALSE(edit->isEnabled());

    // Ten characters against a limit of 5 leave the first five.
    field->SetText("typed more");
    EXPECT_EQ(edit->text(), "typed") << "LimitText holds for text set by code too";
}

TEST_F(ControlTest, PastedTextIsCutAtLimitTextAndZeroMeansNoLimit) {
    // 40000 is more than the 32767 characters a QLineEdit holds by default, so a LimitText of 0
    // must actively raise that maximum; leaving it alone would cut the paste.
    const QString pasted(40000, QLatin1Char('7'));
    for (const auto& [limit, kept] : {std::pair{0, 40000}, std::pair{5, 5}}) {
        SCOPED_TRACE(limit);
        const auto field = Make<ui::TextField>(
            "tfLong", rt::PropertyListWriter().Text("Text", "").Int32("LimitText", limit).Take());
        field->SetFocus();
        QApplication::clipboard()->setText(pasted);
        // Ctrl+V takes the widget's own paste path, which SetText() would bypass.
        QTest::keyClick(ui::qt::WidgetOf(*field), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->Text().size(), static_cast<size_t>(kept));
    }
}

TEST_F(ControlTest, AKeyReadsAsUpOnceTheKeyboardHasGoneToAnotherWindow) {
    // Pressed and not released. The event goes to the window's handle, so it enters Qt where keys
    // from the window system do.
    QTest::keyPress(ui::qt::FrameOf(*window_)->windowHandle(), Qt::Key_Return);
    // Without this check the False further down would also pass if the press had never been
    // noticed.
    ASSERT_TRUE(ui::Keyboard()->AsyncKeyDown(36));

    // Its release goes to the window that has the keyboard now, or to none of ours.
    const rt::Ref<ScriptedWindow> other = rt::New<ScriptedWindow>();
    other->Constructor();
    QWidget* otherFrame = ui::qt::FrameOf(*other);
    otherFrame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(otherFrame));
    EXPECT_FALSE(ui::Keyboard()->AsyncKeyDown(36));
    // TearDown() closes only window_, so this second window has to be closed here.
    otherFrame->close();
    uitest::ProcessEvents();
}

TEST_F(ControlTest, AKeyHeldDownReadsAsDownThroughItsAutoRepeat) {
    const auto field = Make<ui::TextField>("tfNumber");
    field->SetFocus();
    QWidget* edit = ui::qt::WidgetOf(*field);
    // Sends one event and returns whether Return reads as down after it. sendEvent() delivers
    // before it returns, so the state is already up to date; autoRepeat sets the mark that tells a
    // repeat from a real press or release.
    const auto returnDownAfter = [edit](QEvent::Type type, bool autoRepeat) {
        QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, "\r", autoRepeat);
        QApplication::sendEvent(edit, &key);
        return ui::Keyboard()->AsyncKeyDown(36);
    };

    ASSERT_TRUE(returnDownAfter(QEvent::KeyPress, false));
    // Held down, the key repeats as releases and presses marked as repeats.
    for (int repeat = 1; repeat <= 3; ++repeat) {
        EXPECT_TRUE(returnDownAfter(QEvent::KeyRelease, true)) << "repeat " << repeat;
        EXPECT_TRUE(returnDownAfter(QEvent::KeyPress, true)) << "repeat " << repeat;
    }
    // Only a release without the repeat mark ends the hold.
    EXPECT_FALSE(returnDownAfter(QEvent::KeyRelease, false)) << "let go";
}

// The controls are created in the order 11, 1, 2, 8, so neither creation order nor its reverse
// gives the expected walk. Tab must go 2, 8, 11 and wrap to 2, leaving out index 1 because it is
// no tab stop.
TEST_F(ControlTest, FocusFollowsTabIndexAmongTabStops) {
    const auto design = [](int32_t tabIndex, bool tabStop) {
        return rt::PropertyListWriter()
            .Int32("TabIndex", tabIndex)
            .Boolean("TabStop", tabStop)
            .Take();
    };
    const auto third = Make<ui::TextField>("third", design(11, true));
    const auto skipped = Make<ui::TextField>("skipped", design(1, false));
    const auto first = Make<ui::PushButton>("first", design(2, true));
    const auto second = Make<ui::TextField>("second", design(8, true));

    first->SetFocus();
    // Starts with the control that SetFocus() chose; three Tabs then add the other two stops and
    // the return to the first.
    std::vector<QWidget*> order{QApplication::focusWidget()};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(order, (std::vector<QWidget*>{ui::qt::WidgetOf(*first), ui::qt::WidgetOf(*second),
                                            ui::qt::WidgetOf(*third), ui::qt::WidgetOf(*first)}));
    // Out of the Tab order, yet a click can still give it the focus.
    EXPECT_EQ(ui::qt::WidgetOf(*skipped)->focusPolicy(), Qt::ClickFocus);
}

}  // namespace

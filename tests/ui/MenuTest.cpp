/*
 * Checks the program's main menu, first as a tree of items and then as the Qt menu bar of an open
 * window. In the window tests a command starts from a triggered QAction or a shortcut key, goes to
 * the control that has the focus, and is answered by that control's own menu handler or by the
 * standard edit action. The bar outlives a single call, so the fixtures release it around each
 * test, and the window must be gone before the bar is.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainMenuBar.h"
#include "UiTestSupport.h"
#include "framework/runtime/Delegate.h"
#include "framework/ui/MenuBar.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/QuitMenuItem.h"
#include "framework/ui/TextField.h"
#include "framework/ui/testing/QtAccess.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

using uitest::MakeControl;
using uitest::ScriptedWindow;

// Each case builds the program's own bar afresh and lets it go at the end: some change its tree.
class MenuTree : public ::testing::Test {
protected:
    // Running the finalizer before the test as well gives a fresh bar even if something earlier in
    // the process has already made one.
    void SetUp() override { quorbel::MainMenuBarModuleFinalizer(); }
    void TearDown() override { quorbel::MainMenuBarModuleFinalizer(); }
};

TEST_F(MenuTree, ChildFindsDirectItemsAndLookupFindsThemAnywhere) {
    const rt::Ref<ui::MenuBar> bar = quorbel::implicit::MainMenuBar();
    ASSERT_EQ(bar->Count(), 2);
    EXPECT_EQ(bar->Item(0)->Name(), "FileMenu");
    EXPECT_EQ(bar->Child("EditMenu")->Count(), 8);
    // A name that isn't found gives an empty reference and no exception, for Child() and _Lookup()
    // alike.
    EXPECT_FALSE(bar->Child("EditCut")) << "Child looks one level down only";
    EXPECT_FALSE(bar->Child("Nothing"));

    const rt::Ref<ui::MenuItem> cut = bar->_Lookup("EditCut");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Text(), "Cu&t");
    EXPECT_EQ(cut->KeyboardShortcut(), "Cmd+X");
    EXPECT_TRUE(cut->AutoEnable());
    // Child() and _Lookup() must hand out the same item, not two that look alike.
    EXPECT_EQ(bar->_Lookup("EditMenu"), bar->Child("EditMenu"));
    EXPECT_TRUE(rt::RuntimeCheckCast<ui::QuitMenuItem>(bar->_Lookup("FileQuit")));
    EXPECT_FALSE(bar->_Lookup("Nothing"));
    // Accepting this would close a loop, with the bar inside its own Edit menu, and a walk down
    // the tree would never end.
    EXPECT_THROW(bar->Child("EditMenu")->Append(bar), rt::UnsupportedOperationException)
        << "an item cannot hold the tree it is in";
}

class MenuWindowTest : public MenuTree {
protected:
    void SetUp() override {
        // An override replaces the base version, so it has to be called by hand, and first: the
        // layout hook below asks for the bar and must get a fresh one.
        MenuTree::SetUp();
        window_ = rt::New<ScriptedWindow>();
        window_->onLayout = [](ScriptedWindow& w) {
            w.SetMenuBar(quorbel::implicit::MainMenuBar());
        };
        window_->onCreateControls = [](ScriptedWindow& w) {
            MakeControl<ui::TextField>(w, "tfPrice");
            MakeControl<ui::PushButton>(w, "pbGraph");
        };
        // Both hooks have to be set by now, since the lookup of tfPrice below relies on the
        // controls that onCreateControls makes.
        window_->Constructor();
        QWidget* frame = ui::qt::FrameOf(*window_);
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        field_ = rt::RuntimeCheckCast<ui::TextField>(window_->_ControlByName("tfPrice"));
        edit_ = static_cast<QLineEdit*>(ui::qt::WidgetOf(*field_));
    }
    // Undoes SetUp() in reverse: the window closes and its pending events run while the bar still
    // exists, and only then is the bar released.
    void TearDown() override {
        ui::qt::FrameOf(*window_)->close();
        uitest::ProcessEvents();
        MenuTree::TearDown();
    }

    QAction* Action(const char* itemName) {
        // Finds the action by its Qt object name, which equals the menu item's name, at any depth
        // below the bar. The result is null if there is none.
        return ui::qt::MenuBarOf(*window_)->findChild<QAction*>(itemName);
    }
    // Runs a command without opening the menu. A failed assertion returns from Choose() only, so
    // the calling test goes on and its own checks fail after it.
    void Choose(const char* itemName) {
        QAction* action = Action(itemName);
        ASSERT_NE(action, nullptr) << itemName;
        action->trigger();
    }

    rt::Ref<ScriptedWindow> window_;
    rt::Ref<ui::TextField> field_;
    // A plain pointer to the widget behind field_, usable only while that widget exists.
    QLineEdit* edit_ = nullptr;
};

TEST_F(MenuWindowTest, TheBarShowsItsMenusTextsShortcutsAndSeparators) {
    const QList<QAction*> menus = ui::qt::MenuBarOf(*window_)->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "&File");
    EXPECT_EQ(menus[1]->text(), "&Edit");
    const QList<QAction*> edit = menus[1]->menu()->actions();
    // Guards the indices up to 7 used below.
    ASSERT_EQ(edit.size(), 8);
    // Separators, drawn as lines: a separator with a text would be a heading as tall as an item.
    QMenu* editMenu = menus[1]->menu();
    for (const int separator : {1, 6}) {
        EXPECT_TRUE(edit[separator]->isSeparator());
        // A plain line has to be less than half as tall as an ordinary item.
        EXPECT_LT(editMenu->actionGeometry(edit[separator]).height() * 2,
                  editMenu->actionGeometry(edit[0]).height());
    }
    EXPECT_EQ(edit[2]->text(), "Cu&t");
    EXPECT_EQ(edit[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X)) << "Cmd is Ctrl here";
    EXPECT_EQ(edit[7]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_TRUE(edit[5]->shortcut().isEmpty());
    EXPECT_EQ(Action("FileQuit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    // A change to the tree shows on the window.
    window_->MenuBar()->_Lookup("EditClear")->SetVisible(false);
    EXPECT_FALSE(Action("EditClear")->isVisible());
}

// Each step builds on the text, selection and clipboard that the one before left, so their order
// matters.
TEST_F(MenuWindowTest, EditCommandsReachTheFocusedTextField) {
    field_->SetText("price 50");
    field_->SetFocus();

    Choose("EditSelectAll");
    EXPECT_EQ(edit_->selectedText(), "price 50");
    Choose("EditCopy");
    EXPECT_EQ(QApplication::clipboard()->text(), "price 50");
    Choose("EditCut");
    EXPECT_EQ(field_->Text(), "");
    Choose("EditPaste");
    Choose("EditPaste");
    EXPECT_EQ(field_->Text(), "price 50price 50");
    // Selects the six characters "price " at the start, so Clear leaves "50price 50".
    edit_->setSelection(0, 6);
    Choose("EditClear");
    EXPECT_EQ(field_->Text(), "50price 50");
    Choose("EditClear");
    EXPECT_EQ(field_->Text(), "50price 50") << "Delete without a selection deletes nothing";
    // A single Undo brings the six characters back, so the Clear that deleted nothing must not
    // have left an undo step of its own.
    Choose("EditUndo");
    EXPECT_EQ(field_->Text(), "price 50price 50");
}

// A handler on the focused control is asked before the standard action, and its answer decides
// whether that action still runs. It captures answer by reference, so one handler serves both
// cases.
TEST_F(MenuWindowTest, TheFocusedControlsHandlerDecidesFirst) {
    std::vector<rt::Object*> targets;
    bool answer = true;
    field_->_AddMenuHandler("EditSelectAll",
                            [&](rt::Object* target, std::span<const rt::Value> arguments) {
                                EXPECT_TRUE(arguments.empty());
                                targets.push_back(target);
                                return rt::Value(answer);
                            });
    field_->SetText("abc");
    field_->SetFocus();

    Choose("EditSelectAll");
    EXPECT_EQ(edit_->selectedText(), "") << "True: handled, no standard action";
    answer = false;
    Choose("EditSelectAll");
    EXPECT_EQ(edit_->selectedText(), "abc") << "False: the standard action follows";
    // The handler ran for both commands, whatever it answered, and was given the focused field as
    // its target each time.
    EXPECT_EQ(targets, (std::vector<rt::Object*>{field_.Get(), field_.Get()}));
}

TEST_F(MenuWindowTest, ShortcutsReachTheFocusedControlThroughTheMenu) {
    const auto button = rt::RuntimeCheckCast<ui::PushButton>(window_->_ControlByName("pbGraph"));
    int chosen = 0;
    button->_AddMenuHandler("EditCopy", [&chosen](rt::Object*, std::span<const rt::Value>) {
        ++chosen;
        return rt::Value(true);
    });
    // The keys go to the window and not to a control, so it's the focus that decides which control
    // gets the command, as with real typing.
    QWindow* frame = ui::qt::FrameOf(*window_)->windowHandle();

    button->SetFocus();
    QTest::keyClick(frame, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(chosen, 1);

    // With the focus moved, the same menu now serves the field: Ctrl+A selects the text, Ctrl+X
    // moves it to the clipboard and Ctrl+V brings it back.
    field_->SetText("typed");
    field_->SetFocus();
    QTest::keyClick(frame, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(frame, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field_->Text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "typed");
    QTest::keyClick(frame, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field_->Text(), "typed");
}

}  // namespace

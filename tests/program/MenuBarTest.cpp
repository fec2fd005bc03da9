/*
 * Checks the program's menu bar as one shared instance that implicit::MainMenuBar() builds on
 * demand and the module finalizer drops. The fixture clears that instance on both sides of each
 * case, so a case can compare the items, the identity of the bar across accesses, and what a
 * failed build leaves behind. The last case reads only the class record and so needs no fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "MainMenuBar.h"
#include "framework/runtime/Object.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/QuitMenuItem.h"

namespace {

struct ExpectedItem {
    const char* name;
    const char* text;
    const char* shortcut;
    bool quit;
};

// Compares one level of a menu; submenus need a call of their own. The ASSERT on the count leaves
// this helper at once, so a menu of the wrong length never indexes past expected, but the calling
// test carries on.
void ExpectItems(const rt::Ref<ui::MenuItem>& menu, const std::vector<ExpectedItem>& expected) {
    ASSERT_EQ(menu->Count(), static_cast<int32_t>(expected.size())) << menu->Name();
    for (int32_t i = 0; i < menu->Count(); ++i) {
        const rt::Ref<ui::MenuItem> item = menu->Item(i);
        const ExpectedItem& want = expected[static_cast<size_t>(i)];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(item->Name(), want.name);
        EXPECT_EQ(item->Text(), want.text);
        EXPECT_EQ(item->KeyboardShortcut(), want.shortcut);
        EXPECT_TRUE(item->AutoEnable());
        EXPECT_TRUE(item->Visible());
        // Checked both ways: a quit item where none is wanted fails just as a plain item in its
        // place does.
        EXPECT_EQ(item->IsA(ui::QuitMenuItem::BuildClassRecord()), want.quit);
    }
}

// Each case starts and ends with no menu bar built: the chart window's tests build one too.
class MainMenuBarTest : public ::testing::Test {
protected:
    // Also runs when nothing has been built, so the finalizer has to accept an empty instance.
    void SetUp() override { quorbel::MainMenuBarModuleFinalizer(); }
    void TearDown() override { quorbel::MainMenuBarModuleFinalizer(); }
};

TEST_F(MainMenuBarTest, HoldsTheFileAndEditMenusInOrder) {
    const rt::Ref<quorbel::MainMenuBar> bar = quorbel::implicit::MainMenuBar();
    ExpectItems(bar, {{"FileMenu", "&File", "", false}, {"EditMenu", "&Edit", "", false}});
    ExpectItems(bar->Child("FileMenu"), {{"FileQuit", "&Quit", "Cmd+Q", true}});
    ExpectItems(bar->Child("EditMenu"), {
                                            {"EditUndo", "&Undo", "Cmd+Z", false},
                                            {"EditSeparator1", "-", "", false},
                                            {"EditCut", "Cu&t", "Cmd+X", false},
                                            {"EditCopy", "&Copy", "Cmd+C", false},
                                            {"EditPaste", "&Paste", "Cmd+V", false},
                                            {"EditClear", "&Delete", "", false},
                                            {"EditSeparator2", "-", "", false},
                                            {"EditSelectAll", "Select &All", "Cmd+A", false},
                                        });
    // The bar finds items inside its menus by name.
    EXPECT_EQ(bar->_Lookup("EditSelectAll"), bar->Child("EditMenu")->Child("EditSelectAll"));
    EXPECT_TRUE(bar->_Lookup("FileQuit")->IsA(ui::QuitMenuItem::BuildClassRecord()));
}

TEST_F(MainMenuBarTest, IsBuiltOnceAndReleasedByTheFinalizer) {
    // Held weakly, since a Ref kept here would keep the bar alive and Lock() would still succeed
    // after the finalizer.
    rt::WeakRef<quorbel::MainMenuBar> first(quorbel::implicit::MainMenuBar());
    EXPECT_EQ(quorbel::implicit::MainMenuBar(), first.Lock());
    EXPECT_EQ(quorbel::implicit::MainMenuBar()->Count(), 2);

    quorbel::MainMenuBarModuleFinalizer();
    EXPECT_FALSE(first.Lock());
    // A later access after the finaliser would build afresh; nothing in the program does that.
    EXPECT_NE(quorbel::implicit::MainMenuBar(), first.Lock());
}

TEST_F(MainMenuBarTest, AFailedBuildLeavesTheInstanceEmptyAndTheNextAccessBuildsAfresh) {
    // Menus refuse other threads, so building there fails part-way.
    bool failed = false;
    std::thread([&failed] {
        // The exception has to be caught inside the thread, because one that leaves a thread's
        // function ends the process. After join() the flag can be read without a race.
        try {
            quorbel::implicit::MainMenuBar();
        } catch (const rt::ThreadAccessingUIException&) {
            failed = true;
        }
    }).join();
    ASSERT_TRUE(failed);
    // Back on the test's own thread, the full counts of 2 and 8 show that no half-built menu was
    // kept.
    const rt::Ref<quorbel::MainMenuBar> bar = quorbel::implicit::MainMenuBar();
    EXPECT_EQ(bar->Count(), 2);
    EXPECT_EQ(bar->Child("EditMenu")->Count(), 8);
}

TEST(MainMenuBarRecord, NamesItsBaseAndThreeMethodsOnly) {
    const rt::ClassRecord& record = quorbel::MainMenuBar::BuildClassRecord();
    EXPECT_EQ(record.Name(), "MainMenuBar");
    EXPECT_EQ(record.Base(), &ui::MenuBar::BuildClassRecord());
    std::vector<std::string> methods;
    for (const rt::MethodRecord& method : record.Methods()) {
        methods.push_back(method.name);
        EXPECT_TRUE(method.parameters.empty());
        EXPECT_TRUE(method.result.empty());
        EXPECT_TRUE(method.attributes.empty());
    }
    // Vector equality also checks the order and rules out a fourth method.
    EXPECT_EQ(methods, (std::vector<std::string>{"Constructor", "Untitled0", "Untitled1"}));
    EXPECT_TRUE(record.Properties().empty());
    EXPECT_TRUE(record.Handlers().empty());
}

}  // namespace

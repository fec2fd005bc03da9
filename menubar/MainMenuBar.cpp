/*
 * Builds the application's menu bar from fixed texts and keeps one shared instance of it. The
 * accessor makes the bar through its class record on first use and runs Constructor, which adds
 * the File menu and then the Edit menu. A menu must be in the bar before its items, because items
 * find their menu by name. The finaliser gives up the shared reference.
 */
#include "MainMenuBar.h"

#include <optional>
#include <string>
#include <string_view>

#include "framework/ui/MenuItem.h"
#include "framework/ui/QuitMenuItem.h"

namespace quorbel {
namespace {

rt::Ref<MainMenuBar>& ImplicitInstance() {
    static rt::Ref<MainMenuBar> instance;
    return instance;
}

// One item, complete before it is attached: name, auto-enable, text, visible, then the shortcut,
// which the separators never get.
rt::Ref<ui::MenuItem> MakeItem(const rt::ClassRecord& itemClass, std::string_view name,
                               std::string_view text, std::optional<std::string_view> shortcut) {
    rt::Ref<ui::MenuItem> item =
        rt::RuntimeCheckCast<ui::MenuItem>(rt::RuntimeNewObject(itemClass));
    // The qualified name makes this a non-virtual call: MenuItem's own Constructor runs even for a
    // derived class such as QuitMenuItem.
    item->ui::MenuItem::Constructor();
    item->SetName(std::string(name));
    item->SetAutoEnable(true);
    item->SetText(std::string(text));
    item->SetVisible(true);
    // An empty text and no value differ: "" still sets a blank shortcut, as for FileMenu, while
    // nullopt leaves the call out.
    if (shortcut) {
        item->SetKeyboardShortcut(std::string(*shortcut));
    }
    return item;
}

// Fetches the menu anew from the bar for every item it receives.
void AppendToMenu(ui::MenuBar& bar, std::string_view menuName, const rt::Ref<ui::MenuItem>& item) {
    // Looks for the item's name, not its label: "FileMenu", not "&File".
    rt::Ref<ui::MenuItem> menu = bar.Child(menuName);
    if (!menu) {
        throw rt::NilObjectException("The menu bar has no menu named " + std::string(menuName));
    }
    menu->Append(item);
}

}  // namespace

void MainMenuBar::Constructor() {
    Untitled0();
    Untitled1();
}

void MainMenuBar::Untitled0() {
    const rt::ClassRecord& plain = ui::MenuItem::BuildClassRecord();
    Append(MakeItem(plain, "FileMenu", "&File", ""));
    AppendToMenu(*this, "FileMenu",
                 MakeItem(ui::QuitMenuItem::BuildClassRecord(), "FileQuit", "&Quit", "Cmd+Q"));
}

void MainMenuBar::Untitled1() {
    const rt::ClassRecord& plain = ui::MenuItem::BuildClassRecord();
    Append(MakeItem(plain, "EditMenu", "&Edit", ""));
    AppendToMenu(*this, "EditMenu", MakeItem(plain, "EditUndo", "&Undo", "Cmd+Z"));
    AppendToMenu(*this, "EditMenu", MakeItem(plain, "EditSeparator1", "-", std::nullopt));
    AppendToMenu(*this, "EditMenu", MakeItem(plain, "EditCut", "Cu&t", "Cmd+X"));
    AppendToMenu(*this, "EditMenu", MakeItem(plain, "EditCopy", "&Copy", "Cmd+C"));
    AppendToMenu(*this, "EditMenu", MakeItem(plain, "EditPaste", "&Paste", "Cmd+V"));
    // Name and label differ here: lookups need EditClear, while the user sees Delete.
    AppendToMenu(*this, "EditMenu", MakeItem(plain, "EditClear", "&Delete", ""));
    AppendToMenu(*this, "EditMenu", MakeItem(plain, "EditSeparator2", "-", std::nullopt));
    AppendToMenu(*this, "EditMenu", MakeItem(plain, "EditSelectAll", "Select &All", "Cmd+A"));
}

// The factory registered here is what lets the accessor create the bar through RuntimeNewObject.
const rt::ClassRecord& MainMenuBar::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("MainMenuBar", &ui::MenuBar::BuildClassRecord())
            .Method("Constructor", &MainMenuBar::Constructor)
            .Method("Untitled0", &MainMenuBar::Untitled0)
            .Method("Untitled1", &MainMenuBar::Untitled1)
            .Factory<MainMenuBar>()
            .Build();
    return record;
}

namespace implicit {

rt::Ref<quorbel::MainMenuBar> MainMenuBar() {
    rt::Ref<quorbel::MainMenuBar>& instance = ImplicitInstance();
    if (!instance) {
        // Stored only once fully built, so a failed build leaves the instance empty.
        rt::Ref<quorbel::MainMenuBar> bar = rt::RuntimeCheckCast<quorbel::MainMenuBar>(
            rt::RuntimeNewObject(quorbel::MainMenuBar::BuildClassRecord()));
        bar->Constructor();
        instance = bar;
    }
    return instance;
}

}  // namespace implicit

void MainMenuBarModuleInitializer() {}

void MainMenuBarModuleFinalizer() {
    // The local reference is dropped at the end of the function, after the static has been
    // emptied, so code that runs during the release finds no instance. A later call of the
    // accessor would build a new bar.
    rt::Ref<MainMenuBar> released = std::move(ImplicitInstance());
    ImplicitInstance() = nullptr;
}

}  // namespace quorbel

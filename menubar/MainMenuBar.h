#pragma once

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Object.h"
#include "framework/ui/MenuBar.h"

namespace quorbel {

// The application's one menu bar: File (Quit) and Edit (Undo, Cut, Copy, Paste, Delete,
// Select All). Made on first use and kept until the end of the run.
class MainMenuBar final : public ui::MenuBar {
    RT_OBJECT(MainMenuBar)

public:
    // Builds both menus; no base constructor runs for the bar.
    void Constructor() override;
    // The File menu.
    virtual void Untitled0();
    // The Edit menu.
    virtual void Untitled1();

protected:
    MainMenuBar() = default;
};

namespace implicit {

// The implicit instance: the one bar of the run, built on the first call.
rt::Ref<quorbel::MainMenuBar> MainMenuBar();

}  // namespace implicit

// The implicit instance's module: nothing to do at start; at the end the bar is released.
void MainMenuBarModuleInitializer();
void MainMenuBarModuleFinalizer();

}  // namespace quorbel

#pragma once

#include <cstdint>
#include <string>

#include "framework/runtime/ClassRecord.h"
#include "framework/runtime/Random.h"
#include "framework/runtime/StringArray.h"
#include "framework/ui/FolderItem.h"
#include "framework/ui/HTMLViewer.h"
#include "framework/ui/Label.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/QuitMenuItem.h"
#include "framework/ui/TextField.h"
#include "framework/ui/Window.h"

namespace quorbel {

// The chart window: an HTML view of the current chart above a row of inputs, a counter and the
// Back and Graph buttons. Every chart made stays in `charts`; `chartPointer` names the one shown.
// Code reaches controls and menu items through the accessors, never through stored references.
class Charts final : public ui::Window {
    RT_OBJECT(Charts)

public:
    ~Charts() override;

    void Layout();
    void CreateControls();
    void _CreateControls0();

    rt::Ref<ui::PushButton> pbGraph();
    rt::Ref<ui::Label> lbFlips();
    rt::Ref<ui::Label> lbStartingPrice();
    rt::Ref<ui::HTMLViewer> htmlChart();
    rt::Ref<ui::TextField> tfPrice();
    rt::Ref<ui::Label> lbPerFlip();
    rt::Ref<ui::TextField> tfFlip();
    rt::Ref<ui::TextField> tfNumber();
    rt::Ref<ui::Label> lbGraphs();
    rt::Ref<ui::PushButton> pbBack();

    void pbGraph_Action(rt::Ref<ui::PushButton> sender);
    void htmlChart_DocumentComplete(rt::Ref<ui::HTMLViewer> sender, const std::string& url);
    bool tfNumber_KeyDown(rt::Ref<ui::TextField> sender, const std::string& key);
    void pbBack_Action(rt::Ref<ui::PushButton> sender);

    rt::Ref<ui::MenuItem> EditMenu();
    rt::Ref<ui::MenuItem> EditSelectAll();
    rt::Ref<ui::MenuItem> EditSeparator2();
    rt::Ref<ui::MenuItem> EditClear();
    rt::Ref<ui::MenuItem> EditPaste();
    rt::Ref<ui::MenuItem> EditCopy();
    rt::Ref<ui::MenuItem> EditCut();
    rt::Ref<ui::MenuItem> EditSeparator1();
    rt::Ref<ui::MenuItem> EditUndo();
    rt::Ref<ui::MenuItem> FileMenu();
    rt::Ref<ui::QuitMenuItem> FileQuit();

    void Open();
    void Resized();
    void MakeChart();

    rt::Ref<rt::Random> rand;
    rt::Ref<rt::StringArray> charts;
    int32_t chartPointer = 0;

protected:
    Charts();

private:
    rt::Ref<ui::MenuItem> MenuItemNamed(std::string_view name);
    // Every load of a page asks for a file of its own first; nil after the failure message.
    rt::Ref<ui::FolderItem> TemporaryFileCheck();
    void AppendPage(std::string page);
};

namespace implicit {

// The chart window that the framework holds, made and constructed when it holds none.
rt::Ref<quorbel::Charts> Charts();

}  // namespace implicit

}  // namespace quorbel

#pragma once

#include <string>

#include "framework/runtime/ClassRecord.h"
#include "framework/ui/Label.h"
#include "framework/ui/Line.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/Window.h"

namespace quorbel {

// The About window: the program's notice, a rule, the book recommendation and two buttons that
// open the book's and the program's home pages in the browser. It keeps no state.
class AboutMac final : public ui::Window {
    RT_OBJECT(AboutMac)

public:
    void Layout();
    void CreateControls();
    void _CreateControls0();

    rt::Ref<ui::PushButton> pbBook();
    rt::Ref<ui::Label> lbCopyright();
    rt::Ref<ui::Label> lbBookPitch();
    rt::Ref<ui::PushButton> pbApp();
    rt::Ref<ui::Line> Line1();
    rt::Ref<ui::Label> Label1();

    void pbBook_Action(rt::Ref<ui::PushButton> sender);
    void pbApp_Action(rt::Ref<ui::PushButton> sender);

protected:
    AboutMac() = default;
};

namespace implicit {

// The About window that the framework holds, made and constructed when it holds none.
rt::Ref<quorbel::AboutMac> AboutMac();

}  // namespace implicit

}  // namespace quorbel

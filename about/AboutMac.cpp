/*
 * Builds the About window from its design lists and turns clicks on its two buttons into calls
 * that open addresses from the settings. The class record binds the window's layout event to
 * Layout, which applies the window's own properties, and its create-controls event to
 * CreateControls, which makes the controls and connects the clicks. The accessors find controls by
 * name, so they give nothing useful until the controls have been made.
 */
#include "AboutMac.h"

#include "AboutMacDesign.h"
#include "framework/runtime/PropertyList.h"
#include "framework/ui/ShowURL.h"
#include "framework/ui/WindowControls.h"
#include "quorbel/Settings.h"

namespace quorbel {

using ui::ConnectControlEvent;
using ui::ImplicitWindow;
using ui::MakeControl;

void AboutMac::Layout() {
    rt::_SetProperties(rt::RefFrom(*this), AboutMacWindowDesign());
}

void AboutMac::CreateControls() {
    _CreateControls0();
}

void AboutMac::_CreateControls0() {
    // The name given here is the key for both the connection below and the accessor pbBook(), so
    // the three strings must change together. The button is made first because the connection
    // refers to it by name.
    MakeControl<ui::PushButton>(*this, "pbBook", PbBookDesign());
    ConnectControlEvent<ui::PushButton>(*this, "pbBook", ui::PushButton::kActionEvent,
                                        &ui::PushButton::ActionStub, &AboutMac::pbBook_Action,
                                        "( PushButton )");
    MakeControl<ui::Label>(*this, "lbCopyright", LbCopyrightDesign());
    MakeControl<ui::Label>(*this, "lbBookPitch", LbBookPitchDesign());
    MakeControl<ui::PushButton>(*this, "pbApp", PbAppDesign());
    ConnectControlEvent<ui::PushButton>(*this, "pbApp", ui::PushButton::kActionEvent,
                                        &ui::PushButton::ActionStub, &AboutMac::pbApp_Action,
                                        "( PushButton )");
    MakeControl<ui::Line>(*this, "Line1", Line1Design());
    MakeControl<ui::Label>(*this, "Label1", Label1Design());
}

// No control reference is kept in the class: each call looks the name up again, and the checked
// cast turns the general control into its own type. The accessors below work the same way.
rt::Ref<ui::PushButton> AboutMac::pbBook() {
    return rt::RuntimeCheckCast<ui::PushButton>(_ControlByName("pbBook"));
}
rt::Ref<ui::Label> AboutMac::lbCopyright() {
    return rt::RuntimeCheckCast<ui::Label>(_ControlByName("lbCopyright"));
}
rt::Ref<ui::Label> AboutMac::lbBookPitch() {
    return rt::RuntimeCheckCast<ui::Label>(_ControlByName("lbBookPitch"));
}
rt::Ref<ui::PushButton> AboutMac::pbApp() {
    return rt::RuntimeCheckCast<ui::PushButton>(_ControlByName("pbApp"));
}
rt::Ref<ui::Line> AboutMac::Line1() {
    return rt::RuntimeCheckCast<ui::Line>(_ControlByName("Line1"));
}
rt::Ref<ui::Label> AboutMac::Label1() {
    return rt::RuntimeCheckCast<ui::Label>(_ControlByName("Label1"));
}

void AboutMac::pbBook_Action(rt::Ref<ui::PushButton>) {
    ui::ShowURL(settings::kBookUrl);
}

void AboutMac::pbApp_Action(rt::Ref<ui::PushButton>) {
    ui::ShowURL(settings::kAppUrl);
}

const rt::ClassRecord& AboutMac::BuildClassRecord() {
    // The static is initialised on the first call only, and later calls return the same record.
    // Window's record is fetched as a builder argument, so the base is ready before this one is
    // built.
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("AboutMac", &ui::Window::BuildClassRecord())
            .Method("Layout", &AboutMac::Layout)
            .Method("CreateControls", &AboutMac::CreateControls)
            .Method("_CreateControls0", &AboutMac::_CreateControls0, {{"Hidden", ""}})
            .Method("pbBook", {}, "PushButton")
            .Method("lbCopyright", {}, "Label")
            .Method("lbBookPitch", {}, "Label")
            .Method("pbApp", {}, "PushButton")
            .Method("Line1", {}, "Line")
            .Method("Label1", {}, "Label")
            .Method("pbBook_Action", {"PushButton"})
            .Method("pbApp_Action", {"PushButton"})
            .Handles(ui::Window::kLayoutEvent, &AboutMac::Layout)
            .Handles(ui::Window::kCreateControlsEvent, &AboutMac::CreateControls)
            .Factory<AboutMac>()
            .Build();
    return record;
}

namespace implicit {

// Inside this namespace the bare name AboutMac means this function, so the class has to be written
// with its namespace.
rt::Ref<quorbel::AboutMac> AboutMac() {
    return ImplicitWindow<quorbel::AboutMac>();
}

}  // namespace implicit
}  // namespace quorbel

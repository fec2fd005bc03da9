/*
 * Turns the chart window's inputs into chart pages and moves through the pages made so far. Graph
 * or the Return key runs MakeChart, which reads the fields, walks the prices into a table, wraps
 * the table in a page, appends the page to `charts` and loads it into the viewer; the viewer's
 * document-complete event then gives the Graph button back. Back and Resized load pages from the
 * same history, with `chartPointer` as the index to load. Controls are looked up by name, so
 * CreateControls has to run before a handler uses an accessor, and Open has to set `rand` before a
 * walk draws from it.
 */
#include "Charts.h"

#include <string_view>
#include <utility>

#include "ChartPage.h"
#include "ChartPageFit.h"
#include "ChartSizeRewrite.h"
#include "ChartsDesign.h"
#include "MainMenuBar.h"
#include "PriceWalk.h"
#include "framework/runtime/BackgroundTasks.h"
#include "framework/runtime/MemoryLeft.h"
#include "framework/runtime/PropertyList.h"
#include "framework/runtime/Text.h"
#include "framework/ui/Keyboard.h"
#include "framework/ui/MsgBox.h"
#include "framework/ui/TemporaryFiles.h"
#include "framework/ui/WindowControls.h"
#include "quorbel/Settings.h"

namespace quorbel {

using ui::ConnectControlEvent;
using ui::ImplicitWindow;
using ui::MakeControl;

namespace {

constexpr int32_t kReturnKeyCode = 0x24;

}  // namespace

// The history exists from construction on, so Resized can ask for its last index before the first
// chart; rand stays nil until Open.
Charts::Charts() : charts(rt::New<rt::StringArray>()) {}

// Lets go of rand before charts. Left to the members' own destruction the order would be the
// reverse, since rand is declared first.
Charts::~Charts() {
    rand = nullptr;
    charts = nullptr;
}

void Charts::Layout() {
    SetMenuBar(implicit::MainMenuBar());
    rt::_SetProperties(rt::RefFrom(*this), ChartsWindowDesign());
}

void Charts::CreateControls() {
    _CreateControls0();
}

// Makes each control before connecting its events, since a connection names the control it belongs
// to. The name is repeated in the control's accessor and its design list, and all of them have to
// change together.
void Charts::_CreateControls0() {
    MakeControl<ui::PushButton>(*this, "pbGraph", PbGraphDesign());
    ConnectControlEvent<ui::PushButton>(*this, "pbGraph", ui::PushButton::kActionEvent,
                                        &ui::PushButton::ActionStub, &Charts::pbGraph_Action,
                                        "( PushButton )");
    MakeControl<ui::Label>(*this, "lbFlips", LbFlipsDesign());
    MakeControl<ui::Label>(*this, "lbStartingPrice", LbStartingPriceDesign());
    MakeControl<ui::HTMLViewer>(*this, "htmlChart", HtmlChartDesign());
    // The viewer's own Edit handlers, which leave each command to the platform.
    using EditHandler = bool (ui::HTMLViewer::*)();
    const std::pair<const char*, EditHandler> editHandlers[] = {
        {"EditClear", &ui::HTMLViewer::_EditClear_Action},
        {"EditCopy", &ui::HTMLViewer::_EditCopy_Action},
        {"EditCut", &ui::HTMLViewer::_EditCut_Action},
        {"EditPaste", &ui::HTMLViewer::_EditPaste_Action},
        {"EditSelectAll", &ui::HTMLViewer::_EditSelectAll_Action},
    };
    for (const auto& [itemName, handler] : editHandlers) {
        // `viewer` is the object that receives the menu handler and `target` the one the handler
        // is called on; both are looked up under the same name, so the viewer serves its own Edit
        // commands.
        rt::Ref<ui::HTMLViewer> viewer =
            rt::RuntimeCheckCast<ui::HTMLViewer>(_ControlByName("htmlChart"));
        rt::Ref<ui::HTMLViewer> target =
            rt::RuntimeCheckCast<ui::HTMLViewer>(_ControlByName("htmlChart"));
        rt::Ref<rt::Delegate> delegate = rt::RuntimeCreateDelegate(
            &rt::InvokeRoutine, rt::MethodRoutine(handler), target, "(  ) as Boolean", 0);
        viewer->_AddMenuHandler(itemName, delegate->Handler());
    }
    ConnectControlEvent<ui::HTMLViewer>(*this, "htmlChart", ui::HTMLViewer::kDocumentCompleteEvent,
                                        &ui::HTMLViewer::DocumentCompleteStub,
                                        &Charts::htmlChart_DocumentComplete,
                                        "( HTMLViewer, String )");
    MakeControl<ui::TextField>(*this, "tfPrice", TfPriceDesign());
    MakeControl<ui::Label>(*this, "lbPerFlip", LbPerFlipDesign());
    MakeControl<ui::TextField>(*this, "tfFlip", TfFlipDesign());
    MakeControl<ui::TextField>(*this, "tfNumber", TfNumberDesign());
    ConnectControlEvent<ui::TextField>(*this, "tfNumber", ui::RectControl::kKeyDownEvent,
                                       &ui::RectControl::KeyDownStub, &Charts::tfNumber_KeyDown,
                                       "( TextField, String ) as Boolean");
    MakeControl<ui::Label>(*this, "lbGraphs", LbGraphsDesign());
    MakeControl<ui::PushButton>(*this, "pbBack", PbBackDesign());
    ConnectControlEvent<ui::PushButton>(*this, "pbBack", ui::PushButton::kActionEvent,
                                        &ui::PushButton::ActionStub, &Charts::pbBack_Action,
                                        "( PushButton )");
}

// The accessors from here to pbBack share one pattern: a lookup by name on each call, then a
// checked cast. The name and the type must agree with the MakeControl call in _CreateControls0.
rt::Ref<ui::PushButton> Charts::pbGraph() {
    return rt::RuntimeCheckCast<ui::PushButton>(_ControlByName("pbGraph"));
}
rt::Ref<ui::Label> Charts::lbFlips() {
    return rt::RuntimeCheckCast<ui::Label>(_ControlByName("lbFlips"));
}
rt::Ref<ui::Label> Charts::lbStartingPrice() {
    return rt::RuntimeCheckCast<ui::Label>(_ControlByName("lbStartingPrice"));
}
rt::Ref<ui::HTMLViewer> Charts::htmlChart() {
    return rt::RuntimeCheckCast<ui::HTMLViewer>(_ControlByName("htmlChart"));
}
rt::Ref<ui::TextField> Charts::tfPrice() {
    return rt::RuntimeCheckCast<ui::TextField>(_ControlByName("tfPrice"));
}
rt::Ref<ui::Label> Charts::lbPerFlip() {
    return rt::RuntimeCheckCast<ui::Label>(_ControlByName("lbPerFlip"));
}
rt::Ref<ui::TextField> Charts::tfFlip() {
    return rt::RuntimeCheckCast<ui::TextField>(_ControlByName("tfFlip"));
}
rt::Ref<ui::TextField> Charts::tfNumber() {
    return rt::RuntimeCheckCast<ui::TextField>(_ControlByName("tfNumber"));
}
rt::Ref<ui::Label> Charts::lbGraphs() {
    return rt::RuntimeCheckCast<ui::Label>(_ControlByName("lbGraphs"));
}
rt::Ref<ui::PushButton> Charts::pbBack() {
    return rt::RuntimeCheckCast<ui::PushButton>(_ControlByName("pbBack"));
}

// Looks the item up in the menu bar the window has at the time of the call. Without a bar it
// throws, so callers never see nil for that reason.
rt::Ref<ui::MenuItem> Charts::MenuItemNamed(std::string_view name) {
    rt::Ref<ui::MenuBar> bar = MenuBar();
    if (!bar) {
        throw rt::NilObjectException("The window has no menu bar");
    }
    return rt::RuntimeCheckCast<ui::MenuItem>(bar->_Lookup(name));
}

rt::Ref<ui::MenuItem> Charts::EditMenu() {
    return MenuItemNamed("EditMenu");
}
rt::Ref<ui::MenuItem> Charts::EditSelectAll() {
    return MenuItemNamed("EditSelectAll");
}
rt::Ref<ui::MenuItem> Charts::EditSeparator2() {
    return MenuItemNamed("EditSeparator2");
}
rt::Ref<ui::MenuItem> Charts::EditClear() {
    return MenuItemNamed("EditClear");
}
rt::Ref<ui::MenuItem> Charts::EditPaste() {
    return MenuItemNamed("EditPaste");
}
rt::Ref<ui::MenuItem> Charts::EditCopy() {
    return MenuItemNamed("EditCopy");
}
rt::Ref<ui::MenuItem> Charts::EditCut() {
    return MenuItemNamed("EditCut");
}
rt::Ref<ui::MenuItem> Charts::EditSeparator1() {
    return MenuItemNamed("EditSeparator1");
}
rt::Ref<ui::MenuItem> Charts::EditUndo() {
    return MenuItemNamed("EditUndo");
}
rt::Ref<ui::MenuItem> Charts::FileMenu() {
    return MenuItemNamed("FileMenu");
}
rt::Ref<ui::QuitMenuItem> Charts::FileQuit() {
    // The item passes two checked casts: to MenuItem inside MenuItemNamed, then to QuitMenuItem
    // here.
    return rt::RuntimeCheckCast<ui::QuitMenuItem>(MenuItemNamed("FileQuit"));
}

void Charts::pbGraph_Action(rt::Ref<ui::PushButton>) {
    MakeChart();
}

// Ends the "Wait..." state that MakeChart begins. The event belongs to the viewer and not to one
// button, so pages loaded by Back and Resized come through here as well and also leave the focus
// on Graph.
void Charts::htmlChart_DocumentComplete(rt::Ref<ui::HTMLViewer>, const std::string&) {
    pbGraph()->SetCaption("Graph");
    pbGraph()->SetEnabled(true);
    pbGraph()->SetFocus();
}

// True means that MakeChart was run, not that a chart came of it: a failure that MakeChart reports
// in a message box still gives true.
bool Charts::tfNumber_KeyDown(rt::Ref<ui::TextField>, const std::string&) {
    // The live state of Return decides, not the key the event reports.
    if (ui::Keyboard()->AsyncKeyDown(kReturnKeyCode)) {
        MakeChart();
        return true;
    }
    return false;
}

rt::Ref<ui::FolderItem> Charts::TemporaryFileCheck() {
    rt::Ref<ui::FolderItem> file = ui::GetTemporaryFolderItem();
    // A nil item and an item whose file does not exist are treated alike, so callers have only nil
    // to test for.
    if (!file || !file->Exists()) {
        ui::MsgBox("Sorry, can't make temporary file.");
        return nullptr;
    }
    return file;
}

// Adds the page at the end of the history and makes it the current one, even after steps back.
// With three pages and chartPointer at 0, the new page gets index 3, the counter reads "Charts: 4"
// and the next Back goes to index 2; no page is dropped.
void Charts::AppendPage(std::string page) {
    charts->Append(std::move(page));
    chartPointer = charts->LastIndex();
    lbGraphs()->SetText("Charts: " + rt::CStr(chartPointer + 1));
    if (chartPointer > 0) {
        pbBack()->SetEnabled(true);
    }
}

void Charts::pbBack_Action(rt::Ref<ui::PushButton>) {
    // The file is asked for before anything changes, so a failure leaves chartPointer and the
    // button as they were.
    rt::Ref<ui::FolderItem> file = TemporaryFileCheck();
    if (!file) {
        return;
    }
    // Back is disabled on the first page, so this never steps before it.
    if (chartPointer <= 0) {
        return;
    }
    // From index 1 this goes to 0, the first page, and Back is disabled. The counter keeps its
    // text, since it tells how many charts were made and not which one is shown.
    --chartPointer;
    if (chartPointer == 0) {
        pbBack()->SetEnabled(false);
    }
    htmlChart()->LoadPage(charts->At(chartPointer), file);
}

// Makes one chart from the fields as they stand. The history is touched only once the page is
// complete, so an exception before that leaves the earlier charts and chartPointer unchanged.
void Charts::MakeChart() {
    try {
        rt::TranslateAllocationFailure([&] {
            // When a page gets loaded, htmlChart_DocumentComplete restores the button, which is
            // why the successful path below does not.
            pbGraph()->SetEnabled(false);
            pbGraph()->SetCaption("Wait...");
            const int32_t viewHeight = htmlChart()->Height();
            const int32_t viewWidth = htmlChart()->Width();

            // The table starts with room for no rows and grows as AppendRow needs it, so a huge
            // flip count takes no memory before the check below has passed.
            DataTable table;
            const WalkInputs inputs =
                ReadWalkInputs(tfPrice()->Text(), tfFlip()->Text(), tfNumber()->Text());
            // A page that could not be held or shown is refused before the walk starts on it.
            CheckChartPageFits(inputs.flipCount, settings::kChartLoaderUrl, rt::MemoryLeft());
            // A count of 0 or below leaves the table with its header only, and that still becomes
            // a page. For a count of 1 or more, a nil rand raises NilObjectException at the first
            // flip.
            RunPriceWalk(inputs, rand,
                         [&table](int32_t flip, double price) { table.AppendRow(flip, price); });
            // The page is built in the table's own buffer, and moved from there into the history.
            std::string page = BuildChartPage(
                std::move(table), BuildChartOptions(ChartSizeForView(viewWidth, viewHeight)),
                settings::kChartLoaderUrl);

            // Asked for before the page joins the history, so that a failure drops the new page
            // and keeps chartPointer on the old one.
            rt::Ref<ui::FolderItem> file = TemporaryFileCheck();
            if (!file) {
                return;
            }
            AppendPage(std::move(page));
            // The local page has been moved from; AppendPage has set chartPointer to its place in
            // the history, so it is read from there.
            htmlChart()->LoadPage(charts->At(chartPointer), file);
        });
    } catch (const rt::TypeMismatchException&) {
        ui::MsgBox("Tried to retype an object.");
    } catch (const rt::NilObjectException&) {
        ui::MsgBox("Tried to access a Nil object.");
    } catch (const rt::IllegalCastException&) {
        ui::MsgBox("Illegal case.");
    } catch (const rt::OutOfBoundsException&) {
        ui::MsgBox("Out of bounds exception.");
    } catch (const rt::StackOverflowException&) {
        ui::MsgBox("Stack Overflow Exception");
    } catch (const rt::RuntimeException& error) {
        // This handler stands last because handlers are tried from the top, and one for a base
        // class would take derived exceptions away from those below it. If no page was loaded, no
        // document-complete event follows, so the button is restored here.
        ui::MsgBox("An error occurred in pbGraph.Action()");
        ui::MsgBox(rt::Str(error.ErrorNumber(), ""));
        pbGraph()->SetCaption("Graph");
        pbGraph()->SetEnabled(true);
    }
}

void Charts::Open() {
    SetTop(100);
    SetLeft(500);
    lbFlips()->SetTextSize(11.0F);
    lbGraphs()->SetTextSize(11.0F);
    lbPerFlip()->SetTextSize(11.0F);
    lbStartingPrice()->SetTextSize(11.0F);
    // chartPointer starts at 0 with nothing to go back to; AppendPage enables the button from the
    // second chart on.
    pbBack()->SetEnabled(false);
    rand = rt::New<rt::Random>();
    // The push comes last because the chart it asks for draws its flips from rand.
    pbGraph()->Push();
}

// Brings each page in the history to the new size, not just the one shown, because Back loads
// pages as they stand there.
void Charts::Resized() {
    if (charts->LastIndex() == -1) {
        return;
    }
    for (int32_t i = 0; i <= charts->LastIndex(); ++i) {
        // The view is measured for each page, and the last index is read on each turn, since the
        // yield below may let other work run in between.
        const int32_t viewWidth = htmlChart()->Width();
        const int32_t viewHeight = htmlChart()->Height();
        // A view of 641 by 431 gives a chart of 591 by 381. The pages MakeChart appends contain
        // both keys, so the result is not looked at.
        RewriteChartSize(charts->At(i), ChartSizeForView(viewWidth, viewHeight));
        rt::YieldToBackgroundTasks();
    }
    rt::Ref<ui::FolderItem> file = TemporaryFileCheck();
    if (!file) {
        return;
    }
    // The rewrite changed only the texts in the history; the viewer has to load the current one
    // again to show it.
    htmlChart()->LoadPage(charts->At(chartPointer), file);
}

// Describes the class to the runtime by name, on top of the record of ui::Window. The static
// reference makes the chain run once, on the first call, and later calls return the same record.
// The names and type names are plain text that the compiler does not check against the members, so
// a renamed member has to be changed here by hand. The Handles entries tie the window's events to
// their methods.
const rt::ClassRecord& Charts::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("Charts", &ui::Window::BuildClassRecord())
            .Method("Layout", &Charts::Layout)
            .Method("CreateControls", &Charts::CreateControls)
            .Method("_CreateControls0", &Charts::_CreateControls0, {{"Hidden", ""}})
            .Method("pbGraph", {}, "PushButton")
            .Method("lbFlips", {}, "Label")
            .Method("lbStartingPrice", {}, "Label")
            .Method("htmlChart", {}, "HTMLViewer")
            .Method("tfPrice", {}, "TextField")
            .Method("lbPerFlip", {}, "Label")
            .Method("tfFlip", {}, "TextField")
            .Method("tfNumber", {}, "TextField")
            .Method("lbGraphs", {}, "Label")
            .Method("pbBack", {}, "PushButton")
            .Method("pbGraph_Action", {"PushButton"})
            .Method("htmlChart_DocumentComplete", {"HTMLViewer", "String"})
            .Method("tfNumber_KeyDown", {"TextField", "String"}, "Boolean")
            .Method("pbBack_Action", {"PushButton"})
            .Method("EditMenu", {}, "MenuItem")
            .Method("EditSelectAll", {}, "MenuItem")
            .Method("EditSeparator2", {}, "MenuItem")
            .Method("EditClear", {}, "MenuItem")
            .Method("EditPaste", {}, "MenuItem")
            .Method("EditCopy", {}, "MenuItem")
            .Method("EditCut", {}, "MenuItem")
            .Method("EditSeparator1", {}, "MenuItem")
            .Method("EditUndo", {}, "MenuItem")
            .Method("FileMenu", {}, "MenuItem")
            .Method("FileQuit", {}, "QuitMenuItem")
            .Method("Open", &Charts::Open)
            .Method("Resized", &Charts::Resized)
            .Method("MakeChart", &Charts::MakeChart)
            .Handles(ui::Window::kCreateControlsEvent, &Charts::CreateControls)
            .Handles(ui::Window::kLayoutEvent, &Charts::Layout)
            .Handles(ui::Window::kOpenEvent, &Charts::Open)
            .Handles(ui::Window::kResizedEvent, &Charts::Resized)
            .Property("rand", &Charts::rand, "Random")
            .Property("charts", &Charts::charts, "String()")
            .Property("chartPointer", &Charts::chartPointer)
            .Factory<Charts>()
            .Build();
    return record;
}

namespace implicit {

rt::Ref<quorbel::Charts> Charts() {
    // The class name is qualified because plain Charts means this function inside the namespace.
    return ImplicitWindow<quorbel::Charts>();
}

}  // namespace implicit
}  // namespace quorbel

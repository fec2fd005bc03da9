/*
 * Runs a top-level window as a Qt frame around a menu bar and a content area, and ties it to the
 * runtime's events and references. Constructor raises the events that build the window, puts it in
 * the held list and opens it if it is visible. Size changes from setters and from the user meet in
 * LayoutFrame, which places bar and content and passes a new content size to the controls and the
 * Resized event. Closing marks the window at once, but its held reference is dropped later, from
 * the event loop, which is told to quit when no window is open.
 */
#include "framework/ui/Window.h"

#include <algorithm>
#include <utility>

#include "ControlAccess.h"
#include "EventLoop.h"
#include "MenuAccess.h"
#include "MenuActions.h"
#include "QtSupport.h"
#include "UiThread.h"
#include "WindowAccess.h"
#include "framework/runtime/Callbacks.h"
#include "framework/runtime/Exceptions.h"
#include "framework/ui/MenuBar.h"
#include "framework/ui/RectControl.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>

namespace ui {
namespace detail {

// The window's frame: the menu bar at the top and the content area below it.
class WindowFrame final : public QWidget {
public:
    explicit WindowFrame(Window& window) : window_(window) {}

protected:
    // Qt holds back the resize events of a hidden widget until it is shown, which is why ApplySize
    // also calls LayoutFrame itself.
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        WindowAccess::FrameResized(window_);
    }
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        WindowAccess::Closed(window_);
    }

private:
    // The window owns the frame through WindowNative and resets it in its destructor, so the
    // reference outlives the frame's use of it.
    Window& window_;
};

struct WindowNative {
    // Content, menu bar and shared commands are Qt children of the frame and are deleted with it.
    std::unique_ptr<WindowFrame> frame;
    QWidget* content = nullptr;  // a child of the frame
    // The window's own bar, drawn; or, without one, the application bar's commands, undrawn, so
    // that their shortcuts work in this window too. At most one of the two is there.
    QPointer<QMenuBar> menuBar;
    QPointer<QWidget> sharedCommands;
    // The content size the controls were last laid out for.
    int32_t laidOutWidth = -1;
    // Minus one matches no real size, so the first layout always counts as a change, even at 0 by
    // 0.
    int32_t laidOutHeight = -1;
    bool resizedPending = false;  // Resized waits for the end of a yield
};

}  // namespace detail

namespace {

using detail::ControlAccess;
using detail::WindowAccess;

// Every constructed window, until it is closed.
std::vector<rt::Ref<Window>>& HeldWindows() {
    // Never deleted, so no window is finalised by static destruction at process exit;
    // ReleaseHeldWindows empties the list instead.
    static auto* windows = new std::vector<rt::Ref<Window>>;
    return *windows;
}

int ClampedSize(int32_t size) {
    return std::clamp(size, 0, QWIDGETSIZE_MAX);
}

// Takes the size hint because the bar's real height is set only later, in LayoutFrame. Shared
// commands take no room, so they count as 0.
int BarHeight(const detail::WindowNative& native) {
    const QMenuBar* bar = native.menuBar.data();
    return bar != nullptr ? bar->sizeHint().height() : 0;
}

void ReleaseClosedWindow(const rt::WeakRef<Window>& closed) {
    // Gone already when the loop's end let go of it: another window may have its address now.
    const Window* window = closed.Lock().Get();
    if (window == nullptr) {
        return;
    }
    auto& held = HeldWindows();
    const auto found = std::find_if(
        held.begin(), held.end(), [window](const rt::Ref<Window>& w) { return w.Get() == window; });
    if (found == held.end()) {
        return;
    }
    // Taken out of the list before it is released, so that whatever the finaliser runs finds a
    // consistent list without this window.
    rt::Ref<Window> released = std::move(*found);
    held.erase(found);
    released = nullptr;  // the window's finaliser runs here, unless someone else holds it
    // A window that was opened and then hidden still counts as open and keeps the loop running;
    // one that was constructed but never opened does not.
    if (!WindowAccess::AnyWindowOpen()) {
        detail::QuitEventLoop();
    }
}

// An item with children becomes a submenu, filled by recursion, and an item without becomes an
// action. Everything is parented to its container, so deleting the outermost holder frees the
// whole tree.
void AddMenuItem(QWidget& container, Window& window, MenuItem& item) {
    const auto& items = detail::MenuAccess::ItemsOf(item);
    const QString text = detail::ToQString(item.Text());
    if (!items.empty()) {
        auto* menu = new QMenu(text, &container);
        menu->menuAction()->setObjectName(detail::ToQString(item.Name()));
        menu->menuAction()->setVisible(item.Visible());
        for (const rt::Ref<MenuItem>& child : items) {
            AddMenuItem(*menu, window, *child);
        }
        container.addAction(menu->menuAction());
        return;
    }
    auto* action = new QAction(&container);
    action->setObjectName(detail::ToQString(item.Name()));
    // Keeps Qt on macOS from moving an item to the application menu because of its text.
    action->setMenuRole(QAction::NoRole);
    action->setVisible(item.Visible());
    if (item.Text() == "-") {
        // Without a text: styles draw a separator that has one as a section heading.
        action->setSeparator(true);
    } else {
        action->setText(text);
        action->setShortcut(detail::ShortcutFor(item.KeyboardShortcut()));
        // The references are weak because the window owns the frame and the frame owns this
        // action: a strong one would be a cycle that keeps the window alive. Once locked, both
        // objects last until the command returns, even if it closes the window or replaces the
        // menus.
        QObject::connect(
            action, &QAction::triggered,
            [target = rt::WeakRef<Window>(window), chosen = rt::WeakRef<MenuItem>(item)] {
                rt::Ref<Window> w = target.Lock();
                rt::Ref<MenuItem> i = chosen.Lock();
                if (w && i) {
                    detail::ChooseMenuItem(*w, *i);
                }
            });
    }
    container.addAction(action);
}

// Menus whose command is running stay until the command is over; until then they take no keys.
void RetireMenus(QWidget* holder) {
    if (!detail::MenuCommandScope::Running()) {
        delete holder;
        return;
    }
    // The search reaches into submenus too. The new menus may carry the same shortcuts, and Qt
    // triggers neither of two live actions that share one.
    for (QAction* action : holder->findChildren<QAction*>()) {
        action->setShortcut(QKeySequence());
    }
    holder->hide();
    holder->deleteLater();
}

void AddMenus(QWidget& holder, Window& window, const MenuBar& bar) {
    for (const rt::Ref<MenuItem>& menu : detail::MenuAccess::ItemsOf(bar)) {
        AddMenuItem(holder, window, *menu);
    }
}

void LayoutFrame(Window& window, detail::WindowNative& native) {
    QWidget* frame = native.frame.get();
    const int barHeight = BarHeight(native);
    if (native.menuBar) {
        native.menuBar->setGeometry(0, 0, frame->width(), barHeight);
    }
    // With a frame of 640 by 480 and a bar of 24, the content starts at y 24 and is 640 by 456. A
    // frame lower than its bar gives a content height of 0.
    native.content->setGeometry(0, barHeight, frame->width(),
                                std::max(frame->height() - barHeight, 0));
    const int32_t width = native.content->width();
    const int32_t height = native.content->height();
    if (width == native.laidOutWidth && height == native.laidOutHeight) {
        return;
    }
    // Stored before the controls are told, so that a nested layout at the same size stops at the
    // check above.
    native.laidOutWidth = width;
    native.laidOutHeight = height;
    WindowAccess::ContentResizedTo(window, width, height);
}

}  // namespace

Window::Window() {
    // A plain QCoreApplication fails the cast too. Qt aborts the process when a widget is made
    // without a QApplication, so this throws before the first one.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        throw rt::UnsupportedOperationException("Windows need the user interface (RuntimeInit)");
    }
    native_ = std::make_unique<detail::WindowNative>();
    native_->frame = std::make_unique<detail::WindowFrame>(*this);
    native_->content = new QWidget(native_->frame.get());
    ApplyWindowFlags();
    ApplySize();
}

Window::~Window() {
    if (menuBar_) {
        detail::MenuAccess::NoLongerShownOn(*menuBar_, *this);
    }
    // The controls are let go before the frame, so that those released here are finalised while
    // the content widget still exists.
    controls_.clear();
    native_->frame.reset();
}

void Window::Constructor() {
    detail::CheckMainThread("Window.Constructor");
    if (constructed_) {
        return;
    }
    // Keeps the window alive through the handlers below, even if one of them drops the last other
    // reference.
    const rt::Ref<Window> self = rt::RefFrom(*this);
    rt::RaiseClassEvent(*this, kLayoutEvent);
    rt::RaiseClassEvent(*this, kCreateControlsEvent);
    // Until here SetVisible only stores its value, and RebuildMenus leaves out the application
    // bar's commands. A window with its own bar had its menus built in SetMenuBar, so only one
    // without needs the rebuild below.
    constructed_ = true;
    HeldWindows().push_back(self);
    if (!menuBar_) {
        WindowAccess::RebuildMenus(*this);
    }
    WindowAccess::UpdateFocusOrder(*this);
    if (visible_) {
        OpenNow();
    }
}

void Window::OpenNow() {
    if (open_ || closed_) {
        return;
    }
    // Set before the event, so that a Show from the Open handler takes the path for an open window
    // and does not raise Open a second time.
    open_ = true;
    visible_ = true;
    const rt::Ref<Window> self = rt::RefFrom(*this);
    // Open runs just before the window is mapped, so that what it sets (its place on the screen,
    // its first content) is there when the window first shows.
    rt::RunProgramCallback([this] { rt::RaiseClassEvent(*this, kOpenEvent); });
    // The Open handler may have closed or hidden the window, which must then not appear.
    if (closed_ || !visible_) {
        return;
    }
    QWidget* frame = native_->frame.get();
    frame->show();  // a newly shown window comes up in front
    frame->activateWindow();
}

void Window::Show() {
    detail::CheckMainThread("Window.Show");
    if (closed_) {
        return;
    }
    if (!open_) {
        OpenNow();
        return;
    }
    visible_ = true;
    QWidget* frame = native_->frame.get();
    frame->show();
    frame->raise();
    frame->activateWindow();
}

int32_t Window::Top() const {
    return native_->frame->y();
}

void Window::SetTop(int32_t top) {
    native_->frame->move(native_->frame->x(), top);
}

int32_t Window::Left() const {
    return native_->frame->x();
}

void Window::SetLeft(int32_t left) {
    native_->frame->move(left, native_->frame->y());
}

// Width and height are those of the content, without the menu bar; the position comes from the
// frame.
int32_t Window::Width() const {
    return native_->content->width();
}

void Window::SetWidth(int32_t width) {
    width_ = width;
    // Read back from the widget because the user may have resized the window since height_ was
    // stored; ApplySize would otherwise restore the old height.
    height_ = Height();
    ApplySize();
}

int32_t Window::Height() const {
    return native_->content->height();
}

void Window::SetHeight(int32_t height) {
    width_ = Width();
    height_ = height;
    ApplySize();
}

void Window::SetMinWidth(int32_t width) {
    minWidth_ = width;
    ApplySizeLimits();
}

void Window::SetMinHeight(int32_t height) {
    minHeight_ = height;
    ApplySizeLimits();
}

void Window::SetMaxWidth(int32_t width) {
    maxWidth_ = width;
    ApplySizeLimits();
}

void Window::SetMaxHeight(int32_t height) {
    maxHeight_ = height;
    ApplySizeLimits();
}

void Window::SetTitle(std::string title) {
    title_ = std::move(title);
    native_->frame->setWindowTitle(detail::ToQString(title_));
}

void Window::SetCloseButton(bool shown) {
    closeButton_ = shown;
    ApplyWindowFlags();
}

void Window::SetResizeable(bool resizeable) {
    // A window that is not resizeable gets fixed at width_ by height_, so the present size must be
    // stored first or the window would jump back to an older one.
    width_ = Width();
    height_ = Height();
    resizeable_ = resizeable;
    ApplyWindowFlags();
    ApplySizeLimits();
}

void Window::SetMaximizeButton(bool shown) {
    maximizeButton_ = shown;
    ApplyWindowFlags();
}

void Window::SetMinimizeButton(bool shown) {
    minimizeButton_ = shown;
    ApplyWindowFlags();
}

void Window::SetVisible(bool visible) {
    visible_ = visible;
    if (!constructed_ || closed_) {
        return;  // construction opens the window at its end
    }
    if (visible) {
        Show();
    } else {
        // Hiding leaves open_ set, so a later Show brings the window back without another Open
        // event.
        native_->frame->hide();
    }
}

void Window::SetHasBackColor(bool hasBackColor) {
    hasBackColor_ = hasBackColor;
    ApplyBackColor();
}

void Window::SetBackColor(rt::Color color) {
    backColor_ = color;
    ApplyBackColor();
}

void Window::ApplySize() {
    // The limits come first because Qt holds a resize within the limits in force: a window of
    // fixed size would otherwise refuse its new one.
    ApplySizeLimits();
    // The bar is added on top: a height of 400 with a bar of 24 makes a frame of 424.
    native_->frame->resize(ClampedSize(width_), ClampedSize(height_) + BarHeight(*native_));
    LayoutFrame(*this, *native_);
}

// The limits are meant for the content, so the bar's height is added: a minimum of 200 with a bar
// of 24 becomes 224. Setting both minimum and maximum also undoes an earlier fixed size.
void Window::ApplySizeLimits() {
    detail::WindowFrame& frame = *native_->frame;
    const int barHeight = BarHeight(*native_);
    if (!resizeable_) {
        frame.setFixedSize(ClampedSize(width_), ClampedSize(height_) + barHeight);
        return;
    }
    frame.setMinimumSize(ClampedSize(minWidth_), ClampedSize(minHeight_) + barHeight);
    // Clamped a second time because a height already at Qt's largest would pass it once the bar is
    // added.
    frame.setMaximumSize(ClampedSize(maxWidth_),
                         std::min(ClampedSize(maxHeight_) + barHeight, QWIDGETSIZE_MAX));
}

void Window::ApplyWindowFlags() {
    // CustomizeWindowHint turns off Qt's default decorations, so only the buttons added below are
    // asked for.
    Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (closeButton_) {
        flags |= Qt::WindowCloseButtonHint;
    }
    if (minimizeButton_) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (maximizeButton_ && resizeable_) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    QWidget* frame = native_->frame.get();
    // Setting flags hides the window even when they are the same, so equal flags are left alone to
    // avoid a flicker.
    if (frame->windowFlags() == flags) {
        return;
    }
    const bool shown = frame->isVisible();
    frame->setWindowFlags(flags);  // hides a shown window
    if (shown) {
        frame->show();
    }
}

void Window::ApplyBackColor() {
    QWidget* content = native_->content;
    if (hasBackColor_) {
        QPalette palette = content->palette();
        palette.setColor(QPalette::Window, detail::ToQColor(backColor_));
        content->setPalette(palette);
        content->setAutoFillBackground(true);
    } else {
        // An empty palette drops the colour set here, and the content inherits its colours again.
        content->setPalette(QPalette());
        content->setAutoFillBackground(false);
    }
}

rt::Ref<ui::MenuBar> Window::MenuBar() const {
    detail::CheckMainThread("Window.MenuBar");
    return menuBar_;
}

void Window::SetMenuBar(rt::Ref<ui::MenuBar> bar) {
    detail::CheckMainThread("Window.MenuBar");
    if (bar == menuBar_) {
        return;
    }
    if (menuBar_) {
        detail::MenuAccess::NoLongerShownOn(*menuBar_, *this);
    }
    menuBar_ = std::move(bar);
    // Read before ShownOn and compared afterwards: if showing this bar has changed which bar is
    // the application's, the windows without a bar of their own need their shared commands built
    // again.
    const rt::Ref<ui::MenuBar> applicationBar = detail::MenuAccess::ApplicationBar();
    if (menuBar_) {
        detail::MenuAccess::ShownOn(*menuBar_, *this);
    }
    WindowAccess::RebuildMenus(*this);
    if (detail::MenuAccess::ApplicationBar() != applicationBar) {
        WindowAccess::RebuildSharedCommands();
    }
}

rt::Ref<rt::Object> Window::__New(const rt::ClassRecord& controlClass) {
    rt::Ref<rt::Object> object = rt::RuntimeNewObject(controlClass);
    // Only controls are given this window as owner; other objects are returned just as they were
    // made.
    if (auto* control = dynamic_cast<RectControl*>(object.Get())) {
        ControlAccess::SetOwner(*control, *this);
    }
    return object;
}

void Window::_AddControl(std::string name, rt::Ref<RectControl> control) {
    detail::CheckMainThread("Window._AddControl");
    if (!control) {
        rt::ThrowNilObjectException("Window._AddControl with a nil control");
    }
    ControlAccess::Attach(*control, *this);
    control->SetName(name);
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [&name](const auto& entry) { return entry.first == name; });
    // A control with a known name takes over the earlier entry's place, and with it that entry's
    // rank among equal TabIndex values.
    if (found != controls_.end()) {
        found->second = std::move(control);
    } else {
        controls_.emplace_back(std::move(name), std::move(control));
    }
    WindowAccess::UpdateFocusOrder(*this);
}

// Searches by the name given to _AddControl, which a later change of the control's own name does
// not alter.
rt::Ref<rt::Object> Window::_ControlByName(std::string_view name) const {
    for (const auto& [controlName, control] : controls_) {
        if (controlName == name) {
            return control;
        }
    }
    return nullptr;
}

// Finds the first constructed window of exactly this class; a subclass does not match. Closed
// windows still waiting for their release are passed over, and no window is made when none fits.
rt::Ref<Window> Window::_GetImplicitWindow(std::string_view className) {
    for (const rt::Ref<Window>& window : HeldWindows()) {
        if (!window->closed_ && window->Record().Name() == className) {
            return window;
        }
    }
    return nullptr;
}

const rt::ClassRecord& Window::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("Window", &rt::Object::BuildClassRecord())
            .Method("Constructor", &Window::Constructor)
            .Method("Show", &Window::Show)
            .Method("__New", {"ClassRecord"}, "Object")
            .Method("_AddControl", {"String", "RectControl"})
            .Method("_ControlByName", {"String"}, "Object")
            .Event(kCreateControlsEvent, "CreateControls")
            .Event(kLayoutEvent, "Layout")
            .Event(kOpenEvent, "Open")
            .Event(kResizedEvent, "Resized")
            .Property("Width", &Window::Width, &Window::SetWidth)
            .Property("Height", &Window::Height, &Window::SetHeight)
            .Property("MinWidth", &Window::MinWidth, &Window::SetMinWidth)
            .Property("MinHeight", &Window::MinHeight, &Window::SetMinHeight)
            .Property("MaxWidth", &Window::MaxWidth, &Window::SetMaxWidth)
            .Property("MaxHeight", &Window::MaxHeight, &Window::SetMaxHeight)
            .Property("Frame", &Window::Frame, &Window::SetFrame)
            .Property("MacProcId", &Window::MacProcId, &Window::SetMacProcId)
            .Property("Placement", &Window::Placement, &Window::SetPlacement)
            .Property("CloseButton", &Window::CloseButton, &Window::SetCloseButton)
            .Property("Resizeable", &Window::Resizeable, &Window::SetResizeable)
            .Property("MaximizeButton", &Window::MaximizeButton, &Window::SetMaximizeButton)
            .Property("MinimizeButton", &Window::MinimizeButton, &Window::SetMinimizeButton)
            .Property("FullScreenButton", &Window::FullScreenButton, &Window::SetFullScreenButton)
            .Property("Composite", &Window::Composite, &Window::SetComposite)
            .Property("Visible", &Window::Visible, &Window::SetVisible)
            .Property("LiveResize", &Window::LiveResize, &Window::SetLiveResize)
            .Property("FullScreen", &Window::FullScreen, &Window::SetFullScreen)
            .Property("MenuBarVisible", &Window::MenuBarVisible, &Window::SetMenuBarVisible)
            .Property("HasBackColor", &Window::HasBackColor, &Window::SetHasBackColor)
            .Property("Title", &Window::Title, &Window::SetTitle)
            .Property("BackColor", &Window::BackColor, &Window::SetBackColor)
            .Factory<Window>()
            .Build();
    return record;
}

namespace detail {

QWidget* WindowAccess::FrameOf(const Window& window) noexcept {
    return window.native_->frame.get();
}

QWidget* WindowAccess::ContentOf(const Window& window) noexcept {
    return window.native_->content;
}

// Null also when the window carries only the application bar's commands. RebuildMenus replaces the
// bar, so the pointer should not be kept.
QMenuBar* WindowAccess::MenuBarOf(const Window& window) noexcept {
    return window.native_->menuBar;
}

std::pair<int32_t, int32_t> WindowAccess::ContentSize(const Window& window) noexcept {
    const QWidget* content = window.native_->content;
    return {content->width(), content->height()};
}

void WindowAccess::UpdateFocusOrder(Window& window) {
    // By TabIndex, and in the order the controls were added where two share one.
    std::vector<std::pair<std::size_t, RectControl*>> order;
    for (const auto& [name, control] : window.controls_) {
        if (ControlAccess::InFocusOrder(*control)) {
            // The position breaks ties, as std::sort does not keep the order of equals. Controls
            // A, B and C with TabIndex 2, 0 and 2 get the keys (2,0), (0,1) and (2,2), and so the
            // order B, A, C.
            order.emplace_back(order.size(), control.Get());
        }
    }
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return std::pair(a.second->TabIndex(), a.first) < std::pair(b.second->TabIndex(), b.first);
    });
    // Qt takes the order as a chain of neighbouring pairs; with fewer than two controls there is
    // nothing to link.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(ControlAccess::WidgetOf(*order[i - 1].second),
                             ControlAccess::WidgetOf(*order[i].second));
    }
}

void WindowAccess::RebuildMenus(Window& window) {
    WindowNative& native = *window.native_;
    // The content keeps its size; the frame grows or shrinks by the bar.
    window.width_ = window.Width();
    window.height_ = window.Height();
    if (QMenuBar* old = native.menuBar) {
        // Cleared before the old bar is retired: its deletion may be put off, and BarHeight would
        // go on counting it.
        native.menuBar = nullptr;
        RetireMenus(old);
    }
    if (QWidget* old = native.sharedCommands) {
        native.sharedCommands = nullptr;
        RetireMenus(old);
    }
    if (window.menuBar_) {
        auto* bar = new QMenuBar(native.frame.get());
        // Keeps the bar inside the frame on platforms that would move it to a global menu bar;
        // LayoutFrame reserves room for it there.
        bar->setNativeMenuBar(false);
        AddMenus(*bar, window, *window.menuBar_);
        // A child added to a parent already on screen stays hidden until it is shown.
        bar->show();
        native.menuBar = bar;
    } else if (const rt::Ref<MenuBar> shared = MenuAccess::ApplicationBar();
               shared && window.constructed_) {
        // A widget of no size draws nothing; shown, it makes the shortcuts of its actions live
        // whenever the window is the active one.
        auto* holder = new QWidget(native.frame.get());
        holder->setGeometry(0, 0, 0, 0);
        AddMenus(*holder, window, *shared);
        holder->show();
        native.sharedCommands = holder;
    }
    window.ApplySize();
}

void WindowAccess::RebuildSharedCommands() {
    // A copy of the references, so that a change to the held list during the rebuilds cannot upset
    // the loop or end a window in it.
    const std::vector<rt::Ref<Window>> held = HeldWindows();
    for (const rt::Ref<Window>& window : held) {
        if (!window->menuBar_) {
            RebuildMenus(*window);
        }
    }
}

void WindowAccess::FrameResized(Window& window) {
    LayoutFrame(window, *window.native_);
}

void WindowAccess::ContentResizedTo(Window& window, int32_t width, int32_t height) {
    for (const auto& [name, control] : window.controls_) {
        ControlAccess::FollowContainer(*control, width, height);
    }
    // Before the window opens, the controls follow but no event is raised. While one event is
    // pending, further resizes join it, and the handler reads the latest size.
    if (!window.open_ || window.native_->resizedPending) {
        return;
    }
    // Inside a yield the program's handler is still running: Resized comes after it, once.
    window.native_->resizedPending = true;
    RunOutsideYield([target = rt::WeakRef<Window>(window)] {
        const rt::Ref<Window> alive = target.Lock();
        if (!alive) {
            return;
        }
        // Cleared before the handler runs, so that a resize made by the handler can queue an event
        // of its own.
        alive->native_->resizedPending = false;
        if (alive->open_) {
            rt::RunProgramCallback(
                [&alive] { rt::RaiseClassEvent(*alive, Window::kResizedEvent); });
        }
    });
}

void WindowAccess::Closed(Window& window) {
    // A second close event stops here, so only one release is ever scheduled.
    if (window.closed_) {
        return;
    }
    window.closed_ = true;
    window.open_ = false;
    window.visible_ = false;
    // Let go of the window once its close is over, never inside its own event.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [closed = rt::WeakRef<Window>(window)] { ReleaseClosedWindow(closed); });
}

void WindowAccess::ReleaseHeldWindows() {
    // Moved out first, so that finalisers find an empty list; the clear is there because a
    // moved-from vector is not guaranteed to be empty.
    std::vector<rt::Ref<Window>> held = std::move(HeldWindows());
    HeldWindows().clear();
    held.clear();
}

bool WindowAccess::AnyWindowOpen() noexcept {
    return std::any_of(HeldWindows().begin(), HeldWindows().end(),
                       [](const rt::Ref<Window>& window) { return window->open_; });
}

}  // namespace detail
}  // namespace ui

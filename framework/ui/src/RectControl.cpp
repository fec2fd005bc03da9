/*
 * Ties each control to one Qt widget: settings are stored in the control, passed on to the widget
 * while there is one, and keys come back from it as KeyDown events. Constructor makes and links
 * the widget; until then the setters only store. Geometry is kept twice, as base_, the rectangle
 * that belongs to the container size in baseWidth_ and baseHeight_, and current_, what the locks
 * have made of it since. One map shared by all controls leads from a widget back to its control,
 * for the key filter and for finding the focused control.
 */
#include "framework/ui/RectControl.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ControlAccess.h"
#include "QtSupport.h"
#include "UiThread.h"
#include "WindowAccess.h"
#include "framework/runtime/Callbacks.h"
#include "framework/runtime/Exceptions.h"
#include "framework/ui/Window.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace ui {

namespace detail {

// Qt deletes a widget along with its parent, possibly before the control goes. The QPointer then
// turns null, so Widget() gives null and not a dangling pointer.
struct WidgetLink {
    QPointer<QWidget> widget;
};

}  // namespace detail

namespace {

// Every control's widget, to find the control that a focused widget belongs to.
std::unordered_map<const QWidget*, RectControl*>& ControlsByWidget() {
    // Never freed, so widgets destroyed late in the process can still take their entries out.
    static auto* controls = new std::unordered_map<const QWidget*, RectControl*>;
    return *controls;
}

// The key of a key event as KeyDown reports it: the typed text, or the control character that
// stands for a key without one.
std::string KeyText(const QKeyEvent& event) {
    // Named keys are matched before the event's text is used, because keys such as the arrows have
    // none. Both Return and Enter give "\r"; Backspace gives "\b" while Delete gives "\x7f". A
    // letter key falls through to its typed text, and a lone Shift to an empty string, which the
    // filter lets pass.
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return "\r";
        case Qt::Key_Backspace:
            return "\b";
        case Qt::Key_Tab:
            return "\t";
        case Qt::Key_Escape:
            return "\x1b";
        case Qt::Key_Delete:
            return "\x7f";
        case Qt::Key_Left:
            return "\x1c";
        case Qt::Key_Right:
            return "\x1d";
        case Qt::Key_Up:
            return "\x1e";
        case Qt::Key_Down:
            return "\x1f";
        case Qt::Key_Home:
            return "\x01";
        case Qt::Key_End:
            return "\x04";
        case Qt::Key_PageUp:
            return "\x0b";
        case Qt::Key_PageDown:
            return "\x0c";
        default:
            return detail::ToStdString(event.text());
    }
}

// Raises KeyDown; True keeps the key from the control.
bool RaiseKeyDown(RectControl& control, const std::string& key) {
    // Only the key is passed here; RaiseControlEvent puts the control in front, which makes the
    // two arguments KeyDownStub checks for.
    const rt::Value arguments[] = {rt::Value(std::in_place_type<std::string>, key)};
    const std::optional<rt::Value> result =
        detail::RaiseControlEvent(control, RectControl::kKeyDownEvent, arguments);
    // With no connected handler, or a result that is not a boolean, the key goes on to the
    // control.
    const bool* keep = result ? std::get_if<bool>(&*result) : nullptr;
    return keep != nullptr && *keep;
}

// Sees every key that reaches a control's widget before the widget does.
class KeyDownFilter final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        // One filter serves all controls, so the map tells whose key this is. A widget that is not
        // listed gets its key unfiltered.
        const auto found = ControlsByWidget().find(static_cast<const QWidget*>(watched));
        if (found == ControlsByWidget().end()) {
            return false;
        }
        const std::string key = KeyText(*static_cast<QKeyEvent*>(event));
        if (key.empty()) {
            return false;  // a modifier alone
        }
        // Returning true makes Qt drop the event, so the widget does not see the key.
        return RaiseKeyDown(*found->second, key);
    }
};

QObject& KeyFilter() {
    static auto* filter = new KeyDownFilter;
    return *filter;
}

}  // namespace

RectControl::RectControl() : link_(std::make_unique<detail::WidgetLink>()) {}

RectControl::~RectControl() {
    // Null when Qt has already deleted the widget; its entry was then removed by the destroyed
    // connection made in Constructor.
    if (QWidget* widget = link_->widget) {
        ControlsByWidget().erase(widget);
        delete widget;
    }
}

// Second stage of construction: MakeWidget and ShowState belong to the subclass, and virtual calls
// from the C++ constructor would not reach them. Calling it again while the widget lives changes
// nothing. Without a QApplication it throws before anything is made.
void RectControl::Constructor() {
    detail::CheckMainThread("RectControl.Constructor");
    if (link_->widget) {
        return;
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        throw rt::UnsupportedOperationException("Controls need the user interface (RuntimeInit)");
    }
    QWidget* widget = MakeWidget();
    link_->widget = widget;
    ControlsByWidget()[widget] = this;
    // Covers a widget that Qt deletes before its control, so the map keeps no entry for it. After
    // ~RectControl has erased the entry itself, this second erase finds nothing and is harmless.
    QObject::connect(widget, &QObject::destroyed, [widget] { ControlsByWidget().erase(widget); });
    widget->installEventFilter(&KeyFilter());
    // The owner may have been set before the widget existed. The widget joins the window's content
    // here, and the window's present size becomes the base for the locks. This must precede
    // ShowCommonState, since setParent hides a widget and ShowCommonState shows only one that has
    // a parent.
    if (rt::Ref<Window> owner = owner_.Lock()) {
        widget->setParent(detail::WindowAccess::ContentOf(*owner));
        Rebase();
    }
    ShowCommonState();
    ShowState();
}

QWidget* RectControl::Widget() const noexcept {
    return link_->widget;
}

void RectControl::PlaceWidget() {
    if (QWidget* widget = Widget()) {
        const Bounds bounds = WidgetBounds();
        // A negative size is cut to 0 for the widget alone; the stored bounds keep their value.
        widget->setGeometry(bounds.left, bounds.top, std::max(bounds.width, 0),
                            std::max(bounds.height, 0));
    }
}

void RectControl::ShowCommonState() {
    QWidget* widget = Widget();
    if (widget == nullptr) {
        return;
    }
    PlaceWidget();
    widget->setEnabled(enabled_);
    widget->setToolTip(detail::ToQString(helpTag_));
    UpdateFocusPolicy();
    // A widget without a parent would be a window of its own: it shows once it is in one.
    if (widget->parentWidget() != nullptr) {
        widget->setVisible(visible_);
    }
}

void RectControl::UpdateFocusPolicy() {
    if (QWidget* widget = Widget()) {
        // StrongFocus takes the focus by Tab and by click. Without a tab stop the control is
        // skipped by Tab but can still be clicked into.
        widget->setFocusPolicy(!TakesFocus() ? Qt::NoFocus
                               : tabStop_    ? Qt::StrongFocus
                                             : Qt::ClickFocus);
    }
}

void RectControl::TabOrderChanged() {
    UpdateFocusPolicy();
    if (rt::Ref<Window> owner = owner_.Lock()) {
        detail::WindowAccess::UpdateFocusOrder(*owner);
    }
}

// Makes the present rectangle and container size the new starting point for the locks. The setters
// of position, size and locks call it first; otherwise growth already contained in current_ would
// be lost or counted again at the next resize. Without an owner the base size is 0 by 0, until
// Attach or Constructor calls this again.
void RectControl::Rebase() {
    base_ = current_;
    baseWidth_ = 0;
    baseHeight_ = 0;
    if (rt::Ref<Window> owner = owner_.Lock()) {
        std::tie(baseWidth_, baseHeight_) = detail::WindowAccess::ContentSize(*owner);
    }
}

// Works out the rectangle from base_ each time, not from current_, so a control squeezed to
// nothing regains its size when the container grows back. Take left 300 and width 80 in a
// container 400 wide that grows to 500: locked right only, left becomes 400; locked left and
// right, width becomes 180; without a right lock nothing moves. If the container shrinks to 250
// with both locks, 80 - 150 is cut to a width of 0. Top and bottom work the same way.
void RectControl::FollowContainer(int32_t containerWidth, int32_t containerHeight) {
    const int32_t grownWidth = containerWidth - baseWidth_;
    const int32_t grownHeight = containerHeight - baseHeight_;
    Bounds bounds = base_;
    if (lockRight_) {
        if (lockLeft_) {
            bounds.width = std::max(base_.width + grownWidth, 0);
        } else {
            bounds.left = base_.left + grownWidth;
        }
    }
    if (lockBottom_) {
        if (lockTop_) {
            bounds.height = std::max(base_.height + grownHeight, 0);
        } else {
            bounds.top = base_.top + grownHeight;
        }
    }
    current_ = bounds;
    PlaceWidget();
}

void RectControl::SetName(std::string name) {
    name_ = std::move(name);
}

void RectControl::SetIndex(int32_t index) {
    index_ = index;
}

void RectControl::SetTabPanelIndex(int32_t index) {
    tabPanelIndex_ = index;
}

void RectControl::SetInitialParent(std::string parent) {
    initialParent_ = std::move(parent);
}

void RectControl::SetLeft(int32_t left) {
    Rebase();
    // Both rectangles take the value: current_ for now, base_ for later resizes. If left is set to
    // 350 while the container is 500 wide and only the right lock is on, growth to 520 gives 370.
    current_.left = base_.left = left;
    PlaceWidget();
}

void RectControl::SetTop(int32_t top) {
    Rebase();
    current_.top = base_.top = top;
    PlaceWidget();
}

void RectControl::SetWidth(int32_t width) {
    Rebase();
    current_.width = base_.width = width;
    PlaceWidget();
}

void RectControl::SetHeight(int32_t height) {
    Rebase();
    current_.height = base_.height = height;
    PlaceWidget();
}

void RectControl::SetLockLeft(bool lock) {
    // Rebasing before the switch keeps the control where it is: the new lock acts only on resizes
    // that follow, not on those already made.
    Rebase();
    lockLeft_ = lock;
}

void RectControl::SetLockTop(bool lock) {
    Rebase();
    lockTop_ = lock;
}

void RectControl::SetLockRight(bool lock) {
    Rebase();
    lockRight_ = lock;
}

void RectControl::SetLockBottom(bool lock) {
    Rebase();
    lockBottom_ = lock;
}

void RectControl::SetTabIndex(int32_t index) {
    tabIndex_ = index;
    // Also reached by SetTabStop: either change can alter the order of the whole window, so the
    // owner recomputes it after this control's policy is updated.
    TabOrderChanged();
}

void RectControl::SetTabStop(bool tabStop) {
    tabStop_ = tabStop;
    TabOrderChanged();
}

void RectControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (QWidget* widget = Widget()) {
        widget->setEnabled(enabled);
    }
}

void RectControl::SetVisible(bool visible) {
    visible_ = visible;
    // Without a parent the wish is only stored; ShowCommonState applies it when the control is
    // attached.
    if (QWidget* widget = Widget(); widget != nullptr && widget->parentWidget() != nullptr) {
        widget->setVisible(visible);
    }
}

void RectControl::SetAutoDeactivate(bool autoDeactivate) {
    autoDeactivate_ = autoDeactivate;
}

void RectControl::SetHelpTag(std::string helpTag) {
    helpTag_ = std::move(helpTag);
    if (QWidget* widget = Widget()) {
        widget->setToolTip(detail::ToQString(helpTag_));
    }
}

void RectControl::SetFocus() {
    if (QWidget* widget = Widget()) {
        widget->setFocus(Qt::OtherFocusReason);
    }
}

void RectControl::_AddMenuHandler(std::string itemName, rt::Routine handler) {
    detail::CheckMainThread("RectControl._AddMenuHandler");
    // One handler per item name: adding another for the same name replaces the first.
    menuHandlers_.insert_or_assign(std::move(itemName), std::move(handler));
}

rt::Value RectControl::KeyDownStub(const rt::Delegate& delegate,
                                   std::span<const rt::Value> arguments) {
    // Checked before the delegate runs, so a handler does not get a missing argument or a key that
    // is not text.
    if (arguments.size() != 2 || !std::holds_alternative<rt::Ref<rt::Object>>(arguments[0]) ||
        !std::holds_alternative<std::string>(arguments[1])) {
        throw rt::TypeMismatchException("KeyDown takes the control and the key as text");
    }
    return delegate.Invoke(arguments);
}

const rt::ClassRecord& RectControl::BuildControlClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("Control", &rt::Object::BuildClassRecord())
            .Property("Name", &RectControl::Name, &RectControl::SetName)
            .Property("Index", &RectControl::Index, &RectControl::SetIndex)
            .Property("TabPanelIndex", &RectControl::TabPanelIndex, &RectControl::SetTabPanelIndex)
            .Property("InitialParent", &RectControl::InitialParent, &RectControl::SetInitialParent)
            .Build();
    return record;
}

const rt::ClassRecord& RectControl::BuildClassRecord() {
    static const rt::ClassRecord& record =
        rt::ClassRecordBuilder("RectControl", &BuildControlClassRecord())
            .Method("Constructor", &RectControl::Constructor)
            .Method("SetFocus", &RectControl::SetFocus)
            .Method("_AddMenuHandler", {"String", "Ptr"})
            .Event(kKeyDownEvent, "KeyDown")
            .Property("Left", &RectControl::Left, &RectControl::SetLeft)
            .Property("Top", &RectControl::Top, &RectControl::SetTop)
            .Property("Width", &RectControl::Width, &RectControl::SetWidth)
            .Property("Height", &RectControl::Height, &RectControl::SetHeight)
            .Property("LockLeft", &RectControl::LockLeft, &RectControl::SetLockLeft)
            .Property("LockTop", &RectControl::LockTop, &RectControl::SetLockTop)
            .Property("LockRight", &RectControl::LockRight, &RectControl::SetLockRight)
            .Property("LockBottom", &RectControl::LockBottom, &RectControl::SetLockBottom)
            .Property("TabIndex", &RectControl::TabIndex, &RectControl::SetTabIndex)
            .Property("TabStop", &RectControl::TabStop, &RectControl::SetTabStop)
            .Property("Enabled", &RectControl::Enabled, &RectControl::SetEnabled)
            .Property("Visible", &RectControl::Visible, &RectControl::SetVisible)
            .Property("AutoDeactivate", &RectControl::AutoDeactivate,
                      &RectControl::SetAutoDeactivate)
            .Property("HelpTag", &RectControl::HelpTag, &RectControl::SetHelpTag)
            .Build();
    return record;
}

namespace detail {

void ControlAccess::SetOwner(RectControl& control, Window& window) {
    // A weak link, so a control does not keep its window alive. Attach goes further and moves the
    // widget too.
    control.owner_ = rt::WeakRef<Window>(window);
}

// Also works before Constructor has run: with no widget yet, only the owner and the base size are
// recorded, and Constructor does the rest. With a widget, the parent is set before
// ShowCommonState, which leaves a parentless widget hidden.
void ControlAccess::Attach(RectControl& control, Window& window) {
    SetOwner(control, window);
    if (QWidget* widget = control.Widget()) {
        QWidget* content = WindowAccess::ContentOf(window);
        if (widget->parentWidget() != content) {
            widget->setParent(content);
        }
        control.ShowCommonState();
    }
    control.Rebase();
}

void ControlAccess::FollowContainer(RectControl& control, int32_t width, int32_t height) {
    control.FollowContainer(width, height);
}

QWidget* ControlAccess::WidgetOf(const RectControl& control) noexcept {
    return control.Widget();
}

bool ControlAccess::InFocusOrder(const RectControl& control) noexcept {
    // Whether the control is enabled or visible plays no part here.
    return control.tabStop_ && control.TakesFocus() && control.Widget() != nullptr;
}

// Three outcomes: no value when the control has no handler for the item, true when the handler
// dealt with it, and false when it ran but returned false or something other than a boolean.
std::optional<bool> ControlAccess::RunMenuHandler(RectControl& control, std::string_view itemName) {
    const auto found = control.menuHandlers_.find(itemName);
    if (found == control.menuHandlers_.end()) {
        return std::nullopt;
    }
    const rt::Routine handler = found->second;  // the handler may replace itself
    const rt::Value result = handler(&control, {});
    const bool* handled = std::get_if<bool>(&result);
    return handled != nullptr && *handled;
}

// Raises an event with the control itself as first argument, followed by rest. An empty result
// means that no handler is connected or that the callback ended before a result was assigned.
std::optional<rt::Value> RaiseControlEvent(RectControl& control, int32_t eventNumber,
                                           std::span<const rt::Value> rest) {
    if (!rt::HasConnectedEvent(control, eventNumber)) {
        return std::nullopt;
    }
    std::optional<rt::Value> result;
    // This counted reference keeps the control alive through the callback, even if the handler
    // drops the last other one.
    const rt::Ref<rt::Object> sender = rt::RefFrom(control);
    rt::RunProgramCallback([&] {
        std::vector<rt::Value> arguments;
        arguments.reserve(rest.size() + 1);
        // The stubs rely on this order: Action gets the button alone, KeyDown the control and then
        // the key.
        arguments.emplace_back(std::in_place_type<rt::Ref<rt::Object>>, sender);
        arguments.insert(arguments.end(), rest.begin(), rest.end());
        result = rt::RaiseConnectedEvent(control, eventNumber, arguments);
    });
    return result;
}

// Climbs from the given widget through its parents, because the focus may lie on an inner part of
// a control's widget. The window's own widget is still looked up before the climb stops, so the
// search does not pass into a parent window. Null in, or no match, gives null.
RectControl* ControlAccess::ControlForWidget(const QWidget* widget) noexcept {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        const auto found = ControlsByWidget().find(widget);
        if (found != ControlsByWidget().end()) {
            return found->second;
        }
        if (widget->isWindow()) {
            break;
        }
    }
    return nullptr;
}

}  // namespace detail
}  // namespace ui

#include "MenuActions.h"

#include <optional>

#include "ControlAccess.h"
#include "EventLoop.h"
#include "QtSupport.h"
#include "WindowAccess.h"
#include "framework/runtime/Callbacks.h"
#include "framework/ui/QuitMenuItem.h"
#include "framework/ui/RectControl.h"
#include "framework/ui/Runtime.h"

#include <QApplication>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <QWidget>

namespace ui::detail {
namespace {

enum class EditCommand { Undo, Cut, Copy, Paste, Delete, SelectAll };

std::optional<EditCommand> EditCommandOf(std::string_view itemName) {
    if (itemName == "EditUndo") {
        return EditCommand::Undo;
    }
    if (itemName == "EditCut") {
        return EditCommand::Cut;
    }
    if (itemName == "EditCopy") {
        return EditCommand::Copy;
    }
    if (itemName == "EditPaste") {
        return EditCommand::Paste;
    }
    if (itemName == "EditClear") {
        return EditCommand::Delete;
    }
    if (itemName == "EditSelectAll") {
        return EditCommand::SelectAll;
    }
    return std::nullopt;
}

// Qt's text widgets do a command through their slot of its name, and so does the web view,
// whose slots do it in the page. Delete has no slot.
const char* SlotOf(EditCommand command) {
    switch (command) {
        case EditCommand::Undo:
            return "undo()";
        case EditCommand::Cut:
            return "cut()";
        case EditCommand::Copy:
            return "copy()";
        case EditCommand::Paste:
            return "paste()";
        case EditCommand::SelectAll:
            return "selectAll()";
        case EditCommand::Delete:
            break;
    }
    return nullptr;
}

// Delete removes the selection only, unlike the Delete key; only text has one to remove.
void DeleteSelection(QWidget& target) {
    if (auto* line = qobject_cast<QLineEdit*>(&target)) {
        if (line->hasSelectedText()) {
            line->del();
        }
    } else if (auto* text = qobject_cast<QTextEdit*>(&target)) {
        text->textCursor().removeSelectedText();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&target)) {
        plain->textCursor().removeSelectedText();
    }
}

// The focused widget, or the one of its control that it does the typing for: the web view's page
// has the focus in a widget of the view's own. Null where none has the slot.
QWidget* WidgetWithSlot(QWidget& focused, const char* slot) {
    const RectControl* control = ControlAccess::ControlForWidget(&focused);
    const QWidget* outermost = control != nullptr ? ControlAccess::WidgetOf(*control) : &focused;
    for (QWidget* widget = &focused; widget != nullptr; widget = widget->parentWidget()) {
        if (widget->metaObject()->indexOfSlot(slot) >= 0) {
            return widget;
        }
        if (widget == outermost || widget->isWindow()) {
            break;
        }
    }
    return nullptr;
}

// No key is sent for a command: Qt would offer it to the menu's shortcuts first, and the web
// view hands a key that its page leaves unhandled back to them too.
void RunEditCommand(QWidget& focused, EditCommand command) {
    const char* slot = SlotOf(command);
    if (slot == nullptr) {
        DeleteSelection(focused);
        return;
    }
    if (QWidget* target = WidgetWithSlot(focused, slot)) {
        const QMetaObject& type = *target->metaObject();
        type.method(type.indexOfSlot(slot)).invoke(target, Qt::DirectConnection);
    }
}

QWidget* FocusedWidgetOf(Window& window) {
    QWidget* frame = WindowAccess::FrameOf(window);
    QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && focused->window() == frame) {
        return focused;
    }
    return frame->focusWidget();
}

}  // namespace

void ChooseMenuItem(Window& window, MenuItem& item) {
    const MenuCommandScope command;
    const rt::Ref<Window> keepWindow = rt::RefFrom(window);
    const rt::Ref<MenuItem> keepItem = rt::RefFrom(item);
    if (dynamic_cast<QuitMenuItem*>(&item) != nullptr) {
        rt::RunProgramCallback([] { QuitMenuAction(); });
        return;
    }
    QWidget* target = FocusedWidgetOf(window);
    bool handled = false;
    if (RectControl* control = ControlAccess::ControlForWidget(target)) {
        const rt::Ref<RectControl> keepControl = rt::RefFrom(*control);
        const std::string name = item.Name();
        rt::RunProgramCallback(
            [&] { handled = ControlAccess::RunMenuHandler(*control, name).value_or(false); });
    }
    if (!handled && target != nullptr) {
        StandardEditAction(item.Name(), target);
    }
}

bool StandardEditAction(std::string_view itemName, QWidget* target) {
    const std::optional<EditCommand> command = EditCommandOf(itemName);
    if (!command || target == nullptr) {
        return false;
    }
    RunEditCommand(*target, *command);
    return true;
}

QKeySequence ShortcutFor(const std::string& shortcut) {
    QString text = ToQString(shortcut);
    text.replace(QRegularExpression(QStringLiteral("\\b(Cmd|Command)\\b"),
                                    QRegularExpression::CaseInsensitiveOption),
                 QStringLiteral("Ctrl"));
    text.replace(QRegularExpression(QStringLiteral("\\b(Option|Opt)\\b"),
                                    QRegularExpression::CaseInsensitiveOption),
                 QStringLiteral("Alt"));
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

}  // namespace ui::detail

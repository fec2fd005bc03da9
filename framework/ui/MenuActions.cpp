/*
 * Carries out a chosen menu item. Unless it is a quit item, its name goes first to the handler of
 * the control that has the focus, and only an unhandled command goes on to StandardEditAction.
 * That maps the name to an editing command and either calls the slot of a Qt edit widget or sends
 * the widget the matching keys. ShortcutFor stands apart and turns shortcut text into a key
 * sequence.
 */
#include "framework/ui/MenuActions.h"

#include <optional>

#include "framework/runtime/Callbacks.h"
#include "framework/ui/ControlAccess.h"
#include "framework/ui/EventLoop.h"
#include "framework/ui/QtSupport.h"
#include "framework/ui/QuitMenuItem.h"
#include "framework/ui/RectControl.h"
#include "framework/ui/Runtime.h"
#include "framework/ui/WindowAccess.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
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

// Delete removes the selection only, unlike the Delete key.
void DeleteSelection(QLineEdit& edit) {
    // Without a selection, del would remove the character after the cursor.
    if (edit.hasSelectedText()) {
        edit.del();
    }
}

// Serves QTextEdit and QPlainTextEdit; a QLineEdit picks the overload above. The cursor is a copy,
// but removing text through it edits the document, and without a selection nothing happens.
template <class TextEdit>
void DeleteSelection(TextEdit& edit) {
    edit.textCursor().removeSelectedText();
}

// The line, text and plain-text edits all have a slot of the command's name but for Delete.
template <class Edit>
void RunOnEdit(Edit& edit, EditCommand command) {
    switch (command) {
        case EditCommand::Undo:
            edit.undo();
            break;
        case EditCommand::Cut:
            edit.cut();
            break;
        case EditCommand::Copy:
            edit.copy();
            break;
        case EditCommand::Paste:
            edit.paste();
            break;
        case EditCommand::Delete:
            DeleteSelection(edit);
            break;
        case EditCommand::SelectAll:
            edit.selectAll();
            break;
    }
}

// Anything else (the web view among them) gets the key that does the command there.
void SendKeys(QWidget& target, EditCommand command) {
    // Delete keeps this starting value. The other commands take the platform's first key binding,
    // so Copy becomes Ctrl+C where that is the standard key.
    QKeyCombination keys(Qt::Key_Delete);
    switch (command) {
        case EditCommand::Undo:
            keys = QKeySequence(QKeySequence::Undo)[0];
            break;
        case EditCommand::Cut:
            keys = QKeySequence(QKeySequence::Cut)[0];
            break;
        case EditCommand::Copy:
            keys = QKeySequence(QKeySequence::Copy)[0];
            break;
        case EditCommand::Paste:
            keys = QKeySequence(QKeySequence::Paste)[0];
            break;
        case EditCommand::Delete:
            break;
        case EditCommand::SelectAll:
            keys = QKeySequence(QKeySequence::SelectAll)[0];
            break;
    }
    QKeyEvent press(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
    QKeyEvent release(QEvent::KeyRelease, keys.key(), keys.keyboardModifiers());
    // sendEvent delivers before it returns, so both events can live on the stack.
    QCoreApplication::sendEvent(&target, &press);
    QCoreApplication::sendEvent(&target, &release);
}

QWidget* FocusedWidgetOf(Window& window) {
    QWidget* frame = WindowAccess::FrameOf(window);
    QWidget* focused = QApplication::focusWidget();
    // The application's focus may be nowhere or in another window. The frame then names the child
    // that last had its focus, which can be null too.
    if (focused != nullptr && focused->window() == frame) {
        return focused;
    }
    return frame->focusWidget();
}

}  // namespace

void ChooseMenuItem(Window& window, MenuItem& item) {
    const MenuCommandScope command;
    // The handler may close the window or take the item out of its menu; these references keep
    // both objects alive until this function returns.
    const rt::Ref<Window> keepWindow(&window);
    const rt::Ref<MenuItem> keepItem(&item);
    if (dynamic_cast<QuitMenuItem*>(&item) != nullptr) {
        rt::RunProgramCallback([] { QuitMenuAction(); });
        return;
    }
    QWidget* target = FocusedWidgetOf(window);
    bool handled = false;
    if (RectControl* control = ControlAccess::ControlForWidget(target)) {
        const rt::Ref<RectControl> keepControl(control);
        const std::string name = item.Name();
        rt::RunProgramCallback(
            [&] { handled = ControlAccess::RunMenuHandler(*control, name).value_or(false); });
    }
    if (!handled && target != nullptr) {
        StandardEditAction(item.Name(), target);
    }
}

bool StandardEditAction(std::string_view itemName, QWidget* target) {
    // Names are compared exactly, case included. True means that the command was passed to the
    // target, not that it changed anything: a paste with an empty clipboard still returns true.
    const std::optional<EditCommand> command = EditCommandOf(itemName);
    if (!command || target == nullptr) {
        return false;
    }
    if (auto* line = qobject_cast<QLineEdit*>(target)) {
        RunOnEdit(*line, *command);
    } else if (auto* text = qobject_cast<QTextEdit*>(target)) {
        RunOnEdit(*text, *command);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(target)) {
        RunOnEdit(*plain, *command);
    } else {
        SendKeys(*target, *command);
    }
    return true;
}

QKeySequence ShortcutFor(const std::string& shortcut) {
    QString text = ToQString(shortcut);
    // Only whole words are replaced, in any case, so "cmd+Option+X" becomes "Ctrl+Alt+X".
    // PortableText then reads these names the same way in every language setting.
    text.replace(QRegularExpression(QStringLiteral("\\b(Cmd|Command)\\b"),
                                    QRegularExpression::CaseInsensitiveOption),
                 QStringLiteral("Ctrl"));
    text.replace(QRegularExpression(QStringLiteral("\\b(Option|Opt)\\b"),
                                    QRegularExpression::CaseInsensitiveOption),
                 QStringLiteral("Alt"));
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

}  // namespace ui::detail

/*
 * Binds the main window's keys from one table, so that a key, what it does and the words that name
 * it stand in one row. installKeys walks the rows once: a row that names an action gives the
 * action its keys, and the others get a shortcut that triggers an action, runs a verb or clicks a
 * picture. On the way it adds tip lines to the row's controls and gathers the list's own line.
 * Targets are found by object name, so the window's actions, pictures and list must exist before
 * the call.
 */
#include "editor/KeyTable.h"

#include "widgets/ClickablePicture.h"
#include "widgets/TipLines.h"

#include <QAction>
#include <QListView>
#include <QShortcut>

const QList<KeyBinding> &keyTable()
{
    // The order of the rows is the order of the words in the list's tip. The shown text is not
    // derived from the keys, so the two must be changed together; a row with two sequences, such
    // as Ctrl+Return and Ctrl+Enter, still shows one name.
    static const QList<KeyBinding> table{
        // The picture's click always asks for a name.
        {{QKeySequence(Qt::CTRL | Qt::Key_S)},
         "Ctrl+S saves in place, Ctrl+Shift+S asks for a name",
         "saveInPlace",
         {"Img_SaveScheme"},
         {}},
        {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, "Ctrl+Shift+S", "Img_SaveScheme", {}, {}},
        {{QKeySequence(Qt::CTRL | Qt::Key_O)}, "Ctrl+O", "Img_OpenScheme", {"Img_OpenScheme"}, {}},
        {{QKeySequence(Qt::Key_F5)}, "F5", "Img_Clipboard", {"Img_Clipboard"}, {}},
        // The write-code and help pictures' twins take the clicks once the pointer has shown them.
        {{QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
         "Ctrl+Enter",
         "Btn_WriteCode2",
         {"Btn_WriteCode", "Btn_WriteCode2"},
         {}},
        {{QKeySequence(Qt::Key_F1)}, "F1", "Btn_Help2", {"Btn_Help", "Btn_Help2"}, {}},
        {{QKeySequence(Qt::CTRL | Qt::Key_P)}, "Ctrl+P", "openPageWindow", {"Page_Settings"}, {}},
        {{QKeySequence(Qt::CTRL | Qt::Key_L)}, "Ctrl+L", "openLookWindow", {"Btn_Look"}, {}},
        // No field uses these keys, so they act on the selected button from anywhere.
        {{QKeySequence(Qt::Key_Insert)}, "Insert", "addButton", {"Btn_Add"}, "adds"},
        {{QKeySequence(Qt::CTRL | Qt::Key_D)}, "Ctrl+D", "duplicateButton", {}, "duplicates"},
        {{QKeySequence(Qt::Key_F2)}, "F2", "renameButton", {"Img_Edit"}, "renames"},
        {{QKeySequence(Qt::ALT | Qt::Key_Delete)}, "Alt+Delete", "deleteButton", {"Btn_Delete"}, "deletes"},
        {{QKeySequence(Qt::ALT | Qt::Key_Up)}, "Alt+Up", "moveButtonUp", {"Img_Arrow_Up"}, "moves up"},
        {{QKeySequence(Qt::ALT | Qt::Key_Down)},
         "Alt+Down",
         "moveButtonDown",
         {"Img_Arrow_Down"},
         "moves down"},
        {{QKeySequence(Qt::ALT | Qt::Key_Right)}, "Alt+Right", "makeSubButton", {}, "makes a sub-button"},
        {{QKeySequence(Qt::ALT | Qt::Key_Left)}, "Alt+Left", "makeTopButton", {}, "makes a top button"},
        {{QKeySequence(Qt::CTRL | Qt::Key_Z)}, "Ctrl+Z", "undo", {}, {}},
        {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
         "Ctrl+Shift+Z",
         "redo",
         {},
         {}},
        // Delete keeps its meaning in a field.
        {{QKeySequence(Qt::Key_Delete)}, "Delete", "deleteButton", {}, {}, true},
    };
    return table;
}

namespace {
// The menu's key column shows the key as the table names it, not as Qt spells it ("Ins").
void nameKeyInMenus(QAction *action, const QString &shown)
{
    // A text with a tab already keeps the key it names: "Add" becomes "Add", a tab and "Insert",
    // and a second call adds nothing.
    if (!action->text().contains(QLatin1Char('\t')))
        action->setText(action->text() + QLatin1Char('\t') + shown);
}
} // namespace

void installKeys(QWidget *window, const QHash<QString, std::function<void()>> &verbs)
{
    auto *list = window->findChild<QListView *>(QStringLiteral("List_buttons"));
    QStringList inList;
    for (const KeyBinding &binding : keyTable()) {
        auto *action = window->findChild<QAction *>(binding.does);
        if (action && !binding.inListOnly) {
            // This replaces the keys the action had, so a second row for the same action would
            // drop the first row's. Delete avoids that by taking the shortcut branch, and
            // Alt+Delete stays on the action.
            action->setShortcuts(binding.keys);
            nameKeyInMenus(action, binding.shown);
        } else {
            // The parent decides where the key works: with the list as parent and the widget
            // context, Delete reaches a text field as usual while that has the focus.
            auto *shortcut = new QShortcut(binding.inListOnly ? static_cast<QWidget *>(list) : window);
            shortcut->setKeys(binding.keys);
            shortcut->setContext(binding.inListOnly ? Qt::WidgetShortcut : Qt::WindowShortcut);
            // An action comes first, then a verb, and a name that is neither must be a picture's.
            if (action)
                QObject::connect(shortcut, &QShortcut::activated, action, &QAction::trigger);
            else if (const auto verb = verbs.find(binding.does); verb != verbs.end())
                QObject::connect(shortcut, &QShortcut::activated, window, *verb);
            else
                QObject::connect(shortcut, &QShortcut::activated,
                                 window->findChild<ClickablePicture *>(binding.does),
                                 &ClickablePicture::click);
        }
        const QString line = QStringLiteral("Shortcut: ") + binding.shown;
        // Ctrl+S names both save keys in the picture's tip, so the Ctrl+Shift+S row leaves its
        // tips empty.
        for (const QString &name : binding.tips)
            addTipLine(window->findChild<QWidget *>(name), [line] { return line; });
        // Joined below, these read "Insert adds, Ctrl+D duplicates, F2 renames" and so on, up to a
        // full stop.
        if (!binding.listDoes.isEmpty())
            inList << binding.shown + QLatin1Char(' ') + binding.listDoes;
    }
    const QString listLine = inList.join(QStringLiteral(", ")) + QLatin1Char('.');
    addTipLine(list, [listLine] { return listLine; });
}

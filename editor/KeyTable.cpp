#include "editor/KeyTable.h"

#include "widgets/ClickablePicture.h"
#include "widgets/TipLines.h"

#include <QListView>
#include <QShortcut>

const QList<KeyBinding> &keyTable()
{
    static const QList<KeyBinding> table{
        {{QKeySequence(Qt::CTRL | Qt::Key_S)}, "Ctrl+S", "Img_SaveScheme", {"Img_SaveScheme"}, {}},
        {{QKeySequence(Qt::CTRL | Qt::Key_O)}, "Ctrl+O", "Img_OpenScheme", {"Img_OpenScheme"}, {}},
        {{QKeySequence(Qt::Key_F5)}, "F5", "Img_Clipboard", {"Img_Clipboard"}, {}},
        // The write-code and help pictures' twins take the clicks once the pointer has shown them.
        {{QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
         "Ctrl+Enter",
         "Btn_WriteCode2",
         {"Btn_WriteCode", "Btn_WriteCode2"},
         {}},
        {{QKeySequence(Qt::Key_F1)}, "F1", "Btn_Help2", {"Btn_Help", "Btn_Help2"}, {}},
        {{QKeySequence(Qt::Key_Insert)}, "Insert", "Btn_Add", {"Btn_Add"}, "adds"},
        {{QKeySequence(Qt::Key_Delete)}, "Delete", "Btn_Delete", {"Btn_Delete"}, "deletes"},
        {{QKeySequence(Qt::Key_F2)}, "F2", "Img_Edit", {"Img_Edit"}, "renames"},
        {{QKeySequence(Qt::ALT | Qt::Key_Up)}, "Alt+Up", "Img_Arrow_Up", {"Img_Arrow_Up"}, "moves up"},
        {{QKeySequence(Qt::ALT | Qt::Key_Down)},
         "Alt+Down",
         "Img_Arrow_Down",
         {"Img_Arrow_Down"},
         "moves down"},
    };
    return table;
}

void installKeys(QWidget *window)
{
    auto *list = window->findChild<QListView *>(QStringLiteral("List_buttons"));
    QStringList inList;
    for (const KeyBinding &binding : keyTable()) {
        auto *picture = window->findChild<ClickablePicture *>(binding.clicks);
        const bool listKey = !binding.listDoes.isEmpty();
        auto *shortcut = new QShortcut(listKey ? static_cast<QWidget *>(list) : window);
        shortcut->setKeys(binding.keys);
        shortcut->setContext(listKey ? Qt::WidgetShortcut : Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, picture, &ClickablePicture::click);

        const QString line =
            (listKey ? QStringLiteral("Shortcut in the list: ") : QStringLiteral("Shortcut: ")) +
            binding.shown;
        for (const QString &name : binding.tips)
            addTipLine(window->findChild<QWidget *>(name), [line] { return line; });
        if (listKey)
            inList << binding.shown + QLatin1Char(' ') + binding.listDoes;
    }
    const QString listLine = inList.join(QStringLiteral(", ")) + QLatin1Char('.');
    addTipLine(list, [listLine] { return listLine; });
}

#include "editor/LookTarget.h"

#include "look/ButtonGeometry.h"
#include "look/ButtonPainter.h"
#include "look/LookToml.h"
#include "look/MenuLooks.h"

#include <QDir>

Look targetLook(const MenuDescription &menu, LookTarget target)
{
    const toml::table menuTable = lookTableOf(menu.look);
    if (!target.ownLook)
        return lookFromTable(menuTable, Look());
    const toml::table buttonTable = lookTableOf(menu.table.entry(target.button).look);
    return buttonLook(&menuTable, &buttonTable);
}

void storeTargetLook(MenuDescription &menu, LookTarget target, const Look &look)
{
    if (!target.ownLook) {
        menu.look = lookTableText(lookTable(look), QStringLiteral("look"));
        return;
    }
    const toml::table overrides = lookTable(look, targetLook(menu, {target.button, false}));
    ButtonEntry entry = menu.table.entry(target.button);
    entry.look = overrides.empty() ? QString() : lookTableText(overrides, QStringLiteral("button.look"));
    menu.table.setEntry(target.button, entry);
}

QList<QImage> buttonPictures(const MenuDescription &menu, int button, const QString &iconFolder)
{
    // A menu that draws nothing yet is shown as the menu's look would draw it.
    MenuDescription drawn = menu;
    if (!menuLooks(menu).buttons.contains(button))
        drawn.look = QStringLiteral("[look]\n");
    const MenuLooks looks = menuLooks(drawn);
    const qsizetype at = looks.buttons.indexOf(button);
    if (at < 0)
        return {};
    QList<Look> allLooks;
    QStringList labels;
    for (const PictureButton &picture : looks.pictures) {
        allLooks << picture.look;
        labels << picture.label;
    }
    const PictureButton &picture = looks.pictures[at];
    const LookIcon icon = picture.look.icon.isEmpty()
                              ? LookIcon()
                              : readLookIcon(QDir(iconFolder).absoluteFilePath(picture.look.icon));
    const ButtonDrawing drawing(picture.look, picture.label, menuPictureSizes(allLooks, labels)[at], icon);
    QList<QImage> pictures;
    for (int ratio : {1, 2})
        for (ButtonState state : AllButtonStates)
            pictures << drawing.picture(state, ratio);
    return pictures;
}

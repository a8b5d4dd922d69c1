/*
 * Moves looks between the TOML text held in a MenuDescription and the Look structure the controls
 * work with, and draws a button's pictures. targetLook reads the text; storeTargetLook writes back
 * what differs from the level below, then carries over keys it does not know from the earlier
 * text. buttonPictures works on a copy, so the menu passed in stays unchanged.
 */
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

namespace {
// The keys of the table text was made of that no look knows, kept as they were.
void keepUnknownKeys(toml::table &table, const QString &text)
{
    const toml::table old = lookTableOf(text);
    QList<LookProblem> problems;
    lookFromTable(old, Look(), &problems);
    for (const LookProblem &problem : problems) {
        if (!problem.unknown)
            continue;
        // "over.glow" splits into the state "over" and the key "glow". Without a dot, indexOf
        // gives -1 and left(-1) the whole key, and the test dot > 0 then sends it to the plain
        // branch.
        const qsizetype dot = problem.key.indexOf(u'.');
        const std::string state = problem.key.left(dot).toStdString();
        if (const toml::table *changes = old[state].as_table(); dot > 0 && changes) {
            const std::string key = problem.key.mid(dot + 1).toStdString();
            if (const toml::node *node = changes->get(key)) {
                // The new table may lack this state, so one is made to hold the key.
                if (!table[state].as_table())
                    table.insert_or_assign(state, toml::table());
                table[state].as_table()->insert_or_assign(key, *node);
            }
        } else if (const toml::node *node = old.get(problem.key.toStdString())) {
            table.insert_or_assign(problem.key.toStdString(), *node);
        }
    }
}
} // namespace

void storeTargetLook(MenuDescription &menu, LookTarget target, const Look &look)
{
    if (!target.ownLook) {
        toml::table table = lookTable(look);
        // Has to run before menu.look is overwritten, as the unknown keys are read from it.
        keepUnknownKeys(table, menu.look);
        menu.look = lookTableText(table, QStringLiteral("look"));
        return;
    }
    ButtonEntry entry = menu.table.entry(target.button);
    toml::table overrides = lookTable(look, targetLook(menu, {target.button, false}));
    // Has to come before the test for empty: a button whose only key is an unknown one keeps its
    // table.
    keepUnknownKeys(overrides, entry.look);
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
    // buttons and pictures run in parallel, so one index serves both.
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
    // LookWindow::showPictures matches pictures to labels by position, so this nesting has to
    // agree with createPictures.
    for (int ratio : {1, 2})
        for (ButtonState state : AllButtonStates)
            pictures << drawing.picture(state, ratio);
    return pictures;
}

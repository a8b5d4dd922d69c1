/*
 * Turns the look texts of a menu into resolved looks, then compares what those looks would draw
 * with what the menu and the disk hold. menuLooks runs first; its lists buttons and pictures run
 * in parallel, and the fingerprints follow the same order, so one index serves all three. A button
 * counts as current when its stored fingerprint matches and its picture files exist.
 */
#include "look/MenuLooks.h"

#include "look/LookFingerprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The table under the text's own header: [look], [button.look] or a sub-button's
// [button.sub.look].
const toml::table *innerTable(const toml::table &root)
{
    // as_table gives null for a missing key or a value that is no table, so the search falls
    // through to the next header and may end in null.
    if (const toml::table *look = root["look"].as_table())
        return look;
    if (const toml::table *look = root["button"]["look"].as_table())
        return look;
    return root["button"]["sub"]["look"].as_table();
}

QByteArray iconBytes(const Look &look, const QString &iconFolder)
{
    // No icon and an icon that cannot be read both give empty bytes.
    if (look.icon.isEmpty())
        return {};
    QFile file(QDir(iconFolder).absoluteFilePath(look.icon));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

toml::table lookTableOf(const QString &text)
{
    if (text.isEmpty())
        return {};
    try {
        const toml::table root = toml::parse(text.toStdString());
        const toml::table *inner = innerTable(root);
        // The inner table is copied because the pointer leads into root, which ends with this
        // block.
        return inner ? *inner : toml::table();
    } catch (const toml::parse_error &) {
        // The document's reader parsed this text before: only a text made elsewhere fails.
        return {};
    }
}

MenuLooks menuLooks(const MenuDescription &menu)
{
    MenuLooks looks;
    const toml::table menuTable = lookTableOf(menu.look);
    for (int k = 0; k < menu.buttonCount(); ++k) {
        const ButtonEntry &entry = menu.table.entry(k);
        // With a menu look each button passes, even one without a look of its own, whose table is
        // then empty.
        if (menu.look.isEmpty() && entry.look.isEmpty())
            continue;
        const toml::table buttonTable = lookTableOf(entry.look);
        looks.buttons << k;
        looks.pictures.append({buttonLook(&menuTable, &buttonTable, &looks.problems),
                               entry.label.isEmpty() ? menu.names[k] : entry.label});
    }
    return looks;
}

QStringList currentFingerprints(const MenuLooks &looks, const QString &iconFolder)
{
    // The list must be complete before the first fingerprint is made, since each one is given the
    // labels of all same-width buttons, later ones included.
    QStringList sameWidthLabels;
    for (const PictureButton &button : looks.pictures)
        if (button.look.sameWidth)
            sameWidthLabels << button.label;
    QStringList fingerprints;
    for (const PictureButton &button : looks.pictures)
        fingerprints << pictureFingerprint(button.look, button.label, sameWidthLabels, iconBytes(button.look, iconFolder));
    return fingerprints;
}

QList<int> outOfDateButtons(const MenuDescription &menu, const QString &pagesFolder, const QString &iconFolder)
{
    const MenuLooks looks = menuLooks(menu);
    const QStringList fingerprints = currentFingerprints(looks, iconFolder);
    QList<int> outOfDate;
    for (qsizetype i = 0; i < looks.buttons.size(); ++i) {
        const ButtonEntry &entry = menu.table.entry(looks.buttons[i]);
        bool current = entry.fingerprint == fingerprints[i];
        for (ButtonField field : {ButtonField::Normal_Button, ButtonField::Mouse_Over, ButtonField::On_Click,
                                  ButtonField::HighLight}) {
            const QString name = entry[field];
            current = current && !name.isEmpty() && QFileInfo::exists(QDir(pagesFolder).filePath(name)) &&
                      QFileInfo::exists(QDir(pagesFolder).filePath(name.chopped(4) + QStringLiteral("@2x.png")));
        }
        // The result holds menu positions, not indexes into looks.
        if (!current)
            outOfDate << looks.buttons[i];
    }
    return outOfDate;
}

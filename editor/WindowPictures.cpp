/*
 * Works on a description taken from the model: if any button is out of date there, the pictures
 * are drawn and filled into it, then the entries that differ go back to the model.
 */
#include "editor/WindowPictures.h"

#include "look/MenuLooks.h"
#include "look/MenuPictures.h"
#include "model/MenuModel.h"
#include "model/PageOptions.h"

#include <QDir>

std::optional<QString> drawWindowPicturesFirst(MenuModel &model, const PageOptions &options,
                                               const QString &pagesFolder)
{
    MenuDescription menu = describeMenu(model, options);
    const QString folder = QDir(pagesFolder).absolutePath();
    if (outOfDateButtons(menu, folder, folder).isEmpty())
        return std::nullopt;
    const QStringList failures = drawAndFillPictures(menu, folder, folder);
    // Runs after failures too, so whatever was filled in for the other buttons still reaches the
    // model.
    for (int k = 0; k < model.count(); ++k) {
        if (model.table().entry(k) != menu.table.entry(k))
            model.setEntry(k, menu.table.entry(k));
    }
    if (failures.isEmpty())
        return std::nullopt;
    return QStringLiteral("Some button pictures could not be drawn:\n") + failures.join(u'\n');
}

/*
 * Draws button pictures to disk and records them in the menu. drawMenuPictures first settles what
 * depends on the whole list, the sizes, base names and same-width labels, then draws the buttons
 * in parallel and gathers their results in order. drawAndFillPictures wraps it: it takes the
 * buttons from menuLooks and writes each result back to the entry it came from. Failures are
 * collected as texts and do not stop the other pictures.
 */
#include "look/MenuPictures.h"

#include "look/ButtonGeometry.h"
#include "look/ButtonPainter.h"
#include "look/LookFingerprint.h"
#include "look/PictureNames.h"
#include "look/PngBytes.h"

#include <QDir>
#include <QFile>
#include <QtConcurrent/QtConcurrentMap>

#include <numeric>

namespace {
QString iconPath(const Look &look, const QString &iconFolder)
{
    return look.icon.isEmpty() ? QString() : QDir(iconFolder).absoluteFilePath(look.icon);
}

// Leaves a file that already holds the bytes untouched, so its time and the folder's history stay.
QString writeIfChanged(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // The size is compared first, so a file of another length is not read.
    if (file.open(QIODevice::ReadOnly) && file.size() == bytes.size() && file.readAll() == bytes)
        return {};
    // A QFile that is open cannot be opened again, so the read handle is closed before writing.
    file.close();
    // Writes are buffered, so a full disk may show only at flush. An empty return means success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    return {};
}

void fillButton(ButtonEntry &entry, const DrawnButton &drawn)
{
    // The order must match that of DrawnButton's files, since both are read by the same index.
    const ButtonField fields[] = {ButtonField::Normal_Button, ButtonField::Mouse_Over, ButtonField::On_Click,
                                  ButtonField::HighLight};
    // The stored name is relative to the pages' folder, such as "buttons/home-over.png", with a
    // forward slash on every platform.
    for (int i = 0; i < 4; ++i)
        entry[fields[i]] = QLatin1String(PictureFolderName) + u'/' + drawn.files.value(i);
    entry[ButtonField::Img_Width] = QString::number(drawn.size.width());
    entry[ButtonField::Img_Height] = QString::number(drawn.size.height());
    entry.fingerprint = drawn.fingerprint;
}
} // namespace

DrawnMenu drawMenuPictures(const QList<PictureButton> &buttons, const QString &folder, const QString &iconFolder)
{
    DrawnMenu drawn;
    QList<Look> looks;
    QStringList labels;
    QStringList sameWidthLabels;
    for (const PictureButton &button : buttons) {
        looks << button.look;
        labels << button.label;
        if (button.look.sameWidth)
            sameWidthLabels << button.label;
    }
    // Sizes and names are worked out for all buttons together: one button's width or name can
    // depend on the others.
    const QList<QSize> sizes = menuPictureSizes(looks, labels);
    const QStringList bases = pictureBaseNames(labels);
    // A failure here is noted and drawing goes on; pictures that cannot be written add their own
    // lines.
    if (!QDir().mkpath(folder))
        drawn.failures << QStringLiteral("%1: the folder cannot be made").arg(folder);
    const QDir pictures(folder);
    // Buttons are drawn side by side, each into its own slot, so the files and the order of the
    // failures are the same however the threads take turns.
    QList<DrawnButton> results(buttons.size());
    QList<QStringList> failures(buttons.size());
    QList<qsizetype> indexes(buttons.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    // The call returns only when all buttons are done, so the locals captured by reference outlive
    // the threads and the results can be read without a lock.
    QtConcurrent::blockingMap(indexes, [&](qsizetype i) {
        const Look &look = buttons[i].look;
        const LookIcon icon = readLookIcon(iconPath(look, iconFolder));
        const ButtonDrawing drawing(look, labels[i], sizes[i], icon);
        // The fingerprint takes the bytes held with the icon being drawn, not a second read of the
        // file.
        DrawnButton button{{}, sizes[i], pictureFingerprint(look, labels[i], sameWidthLabels, icon.bytes)};
        for (ButtonState state : AllButtonStates) {
            for (int ratio : {1, 2}) {
                const QString name = pictureFileName(bases[i], state, ratio);
                if (const QString error = writeIfChanged(pictures.filePath(name), pngBytes(drawing.picture(state, ratio)));
                    !error.isEmpty())
                    failures[i] << QStringLiteral("%1: %2").arg(pictures.filePath(name), error);
                // Only the 1x names are recorded; the 2x file is found from its partner's name.
                if (ratio == 1)
                    button.files << name;
            }
        }
        results[i] = button;
    });
    drawn.buttons = results;
    for (const QStringList &failed : failures)
        drawn.failures << failed;
    return drawn;
}

QStringList drawAndFillPictures(MenuDescription &menu, const QString &pagesFolder, const QString &iconFolder)
{
    const MenuLooks looks = menuLooks(menu);
    const DrawnMenu drawn =
        drawMenuPictures(looks.pictures, QDir(pagesFolder).filePath(QLatin1String(PictureFolderName)), iconFolder);
    for (qsizetype i = 0; i < looks.buttons.size(); ++i) {
        // The entry is copied, changed and set back, so its link, label, look and other fields
        // survive.
        ButtonEntry entry = menu.table.entry(looks.buttons[i]);
        fillButton(entry, drawn.buttons[i]);
        menu.table.setEntry(looks.buttons[i], entry);
    }
    return drawn.failures;
}

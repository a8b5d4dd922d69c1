#include "desktop/QtDesktopServices.h"

#include "desktop/FilterText.h"
#include "desktop/ShellItem.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {
const QString ApplicationTitle = QStringLiteral("Zelkor");

std::optional<QString> runFileDialog(QWidget *owner, const FileDialogSettings &settings,
                                     QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(owner, settings.title);
    dialog.setAcceptMode(mode);
    // The open dialog takes a typed name of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = qtNameFilters(settings.filter);
    // Each choice shows as its description alone, the patterns stay behind it.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
    if (settings.filterIndex >= 1 && settings.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[settings.filterIndex - 1]);
    dialog.setDefaultSuffix(settings.defaultExt);
    dialog.setDirectory(settings.initDir.isEmpty() ? QDir::currentPath() : settings.initDir);
    if (!settings.fileName.isEmpty())
        dialog.selectFile(settings.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
} // namespace

std::optional<QString> QtDesktopServices::openFileDialog(QWidget *owner, const FileDialogSettings &settings)
{
    return runFileDialog(owner, settings, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDesktopServices::saveFileDialog(QWidget *owner, const FileDialogSettings &settings)
{
    return runFileDialog(owner, settings, QFileDialog::AcceptSave);
}

std::optional<ColorValue> QtDesktopServices::colourDialog(QWidget *owner, const ColourDialogSettings &settings)
{
    const ColorValue from = settings.colour;
    const QColor start = settings.flags & ColourDialogSettings::RgbInit
                             ? QColor(redOf(from), greenOf(from), blueOf(from))
                             : QColor(Qt::white);
    QColorDialog dialog(start, owner);
    // Qt's own dialog always shows everything; a desktop's own may open with its palette alone.
    dialog.setOption(QColorDialog::DontUseNativeDialog, settings.flags & ColourDialogSettings::FullOpen);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    return colorValue(chosen.red(), chosen.green(), chosen.blue());
}

MessageAnswer QtDesktopServices::messageBox(QWidget *owner, const QString &text, MessageButtons buttons,
                                            const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? ApplicationTitle : title, text,
                    QMessageBox::NoButton, owner);
    if (buttons == MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return MessageAnswer::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

QString QtDesktopServices::inputBox(QWidget *owner, const QString &prompt, const QString &title,
                                    const QString &defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(owner, title, prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString();
}

bool QtDesktopServices::openInDefaultApplication(QWidget *, const QString &item, const QString &workingFolder)
{
    return QDesktopServices::openUrl(urlForShellItem(item, workingFolder));
}

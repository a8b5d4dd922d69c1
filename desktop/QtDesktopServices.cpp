#include "desktop/QtDesktopServices.h"

#include "desktop/FilterText.h"
#include "desktop/FindingsDialog.h"
#include "desktop/QColorValue.h"
#include "desktop/ShellItem.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {
const QString ApplicationTitle = QStringLiteral("Zelkor");

// Every format a picture loads in, then any file at all.
QStringList allPicturesChoices()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return {QStringLiteral("All pictures (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'),
            QStringLiteral("All files (*)")};
}

// The window manager writes the title into the frame, in bold, beside an icon and three buttons
// about as wide as the title bar is high: a box only as wide as its prompt cuts it short.
int widthForTitle(const QWidget &box, const QString &title)
{
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const int titleBarHeight = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    return QFontMetrics(titleFont).horizontalAdvance(title) + 4 * titleBarHeight;
}

std::optional<QString> runFileDialog(QWidget *owner, const FileDialogSettings &settings,
                                     QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(owner, settings.title);
    dialog.setAcceptMode(mode);
    // The open dialog takes a typed name of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters = qtNameFilters(settings.filter);
    if (settings.allPictures)
        filters << allPicturesChoices();
    // Each choice shows as its description alone, the patterns stay behind it.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
    if (settings.filterIndex >= 1 && settings.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[settings.filterIndex - 1]);
    dialog.setDefaultSuffix(settings.defaultExt);
    dialog.setDirectory(settings.initDir.isEmpty() ? QDir::currentPath() : settings.initDir);
    if (!settings.history.isEmpty())
        dialog.setHistory(settings.history);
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

std::optional<ColorValue> QtDesktopServices::colourDialog(QWidget *owner,
                                                          const ColourDialogSettings &settings)
{
    const QColor start =
        settings.flags & ColourDialogSettings::RgbInit ? qColorOf(settings.colour) : QColor(Qt::white);
    QColorDialog dialog(start, owner);
    // Qt's own dialog always shows everything; a desktop's own may open with its palette alone.
    dialog.setOption(QColorDialog::DontUseNativeDialog, settings.flags & ColourDialogSettings::FullOpen);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return colorValueOf(dialog.selectedColor());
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

SaveChangesAnswer QtDesktopServices::saveChangesBox(QWidget *owner, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, text, QMessageBox::NoButton, owner);
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Qt names the discarding button after the platform; the question names it the same everywhere.
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Don't Save"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveChangesAnswer::Save;
    case QMessageBox::Discard: return SaveChangesAnswer::DontSave;
    default: return SaveChangesAnswer::Cancel;
    }
}

LossySaveAnswer QtDesktopServices::lossySaveBox(QWidget *owner, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle, text, QMessageBox::NoButton, owner);
    QPushButton *document = box.addButton(QStringLiteral("Save as .zelkor"), QMessageBox::AcceptRole);
    QPushButton *scheme = box.addButton(QStringLiteral("Save as .zlk"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(document);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == document)
        return LossySaveAnswer::SaveDocument;
    return box.clickedButton() == scheme ? LossySaveAnswer::SaveScheme : LossySaveAnswer::Cancel;
}

QString QtDesktopServices::inputBox(QWidget *owner, const QString &prompt, const QString &title,
                                    const QString &defaultText)
{
    QInputDialog box(owner);
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    // The box lays itself out when shown, so a minimum width would not hold; a size does.
    const QSize natural = box.sizeHint();
    box.resize(std::max(natural.width(), widthForTitle(box, title)), natural.height());
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

FindingsAnswer QtDesktopServices::findingsDialog(QWidget *owner, const QList<FindingGroup> &groups)
{
    FindingsDialog dialog(groups, owner);
    dialog.exec();
    return dialog.answer();
}

bool QtDesktopServices::openInDefaultApplication(QWidget *, const QString &item, const QString &workingFolder)
{
    return QDesktopServices::openUrl(urlForShellItem(item, workingFolder));
}

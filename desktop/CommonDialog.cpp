#include "desktop/CommonDialog.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

CommonDialog::CommonDialog(DesktopServices &services, QWidget *owner) : m_services(services), m_owner(owner)
{}

FileDialogSettings CommonDialog::settings() const
{
    return FileDialogSettings{DialogTitle, Filter, FilterIndex, InitDir, DefaultExt, FileName, AllPictures};
}

bool CommonDialog::accept(const std::optional<QString> &chosen)
{
    if (!chosen || chosen->isEmpty())
        return false;
    const QFileInfo info(*chosen);
    FileName = info.absoluteFilePath();
    FileTitle = info.fileName();
    QDir::setCurrent(info.absolutePath());
    return true;
}

bool CommonDialog::ShowOpen()
{
    const FileDialogSettings asked = settings();
    forgetOneCallSettings();
    if (m_answered)
        return accept(std::exchange(m_answered, std::nullopt));
    return accept(m_services.openFileDialog(m_owner, asked));
}

void CommonDialog::withOpenAnswered(const QString &fullPath, const std::function<void()> &reaction)
{
    m_answered = fullPath;
    reaction();
    // A reaction that stopped before its dialog leaves no answer for the next one.
    m_answered.reset();
}

bool CommonDialog::ShowSave()
{
    const FileDialogSettings asked = settings();
    forgetOneCallSettings();
    return accept(m_services.saveFileDialog(m_owner, asked));
}

void CommonDialog::forgetOneCallSettings()
{
    // The file name carries over to the next dialog; a scheme's folder and extension must not
    // reach a picture dialog that sets neither.
    InitDir.clear();
    DefaultExt.clear();
    AllPictures = false;
}

bool CommonDialog::ShowColor()
{
    const std::optional<ColorValue> chosen =
        m_services.colourDialog(m_owner, ColourDialogSettings{Color, Flags});
    if (!chosen)
        return false;
    Color = *chosen;
    return true;
}

#include "desktop/SharedDialog.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

SharedDialog::SharedDialog(DesktopServices &services, QWidget *owner) : m_services(services), m_owner(owner)
{}

FileDialogSettings SharedDialog::settings() const
{
    return FileDialogSettings{title,    filter,      filterIndex, initialFolder, defaultExtension,
                              fileName, allPictures, history};
}

bool SharedDialog::accept(const std::optional<QString> &chosen)
{
    if (!chosen || chosen->isEmpty())
        return false;
    const QFileInfo info(*chosen);
    fileName = info.absoluteFilePath();
    fileTitle = info.fileName();
    QDir::setCurrent(info.absolutePath());
    return true;
}

bool SharedDialog::askOpen()
{
    const FileDialogSettings asked = settings();
    forgetOneCallSettings();
    if (m_answered)
        return accept(std::exchange(m_answered, std::nullopt));
    return accept(m_services.openFileDialog(m_owner, asked));
}

void SharedDialog::withOpenAnswered(const QString &fullPath, const std::function<void()> &reaction)
{
    m_answered = fullPath;
    reaction();
    // A reaction that stopped before its dialog leaves no answer for the next one.
    m_answered.reset();
}

bool SharedDialog::askSave()
{
    const FileDialogSettings asked = settings();
    forgetOneCallSettings();
    return accept(m_services.saveFileDialog(m_owner, asked));
}

void SharedDialog::forgetOneCallSettings()
{
    // The file name carries over to the next dialog; a scheme's folder and extension must not
    // reach a picture dialog that sets neither.
    initialFolder.clear();
    defaultExtension.clear();
    allPictures = false;
    history.clear();
}

bool SharedDialog::askColour()
{
    const std::optional<ColorValue> chosen =
        m_services.colourDialog(m_owner, ColourDialogSettings{colour, colourFlags});
    if (!chosen)
        return false;
    colour = *chosen;
    return true;
}

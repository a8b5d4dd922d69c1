#include "desktop/CommonDialog.h"

#include <QDir>
#include <QFileInfo>

CommonDialog::CommonDialog(DesktopServices &services, QWidget *owner) : m_services(services), m_owner(owner) {}

FileDialogSettings CommonDialog::settings() const
{
    return FileDialogSettings{DialogTitle, Filter, FilterIndex, Flags, InitDir, DefaultExt, FileName};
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
    return accept(m_services.openFileDialog(m_owner, settings()));
}

bool CommonDialog::ShowSave()
{
    return accept(m_services.saveFileDialog(m_owner, settings()));
}

bool CommonDialog::ShowColor()
{
    const std::optional<ColorValue> chosen = m_services.colourDialog(m_owner, Color);
    if (!chosen)
        return false;
    Color = *chosen;
    return true;
}

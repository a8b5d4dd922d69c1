#include "scheme/SchemeChanges.h"

#include "desktop/DesktopServices.h"

#include <QFileInfo>
#include <QWidget>

SchemeChanges::SchemeChanges(DesktopServices &services, QWidget *owner, std::function<QByteArray()> current)
    : m_services(services), m_owner(owner), m_current(std::move(current))
{}

void SchemeChanges::keep(const QString &path)
{
    // The current directory moves with every dialog, so a relative name would drift. The path
    // first: what a save holds depends on its kind.
    if (!path.isEmpty())
        m_path = QFileInfo(path).absoluteFilePath();
    m_kept = m_current();
}

bool SchemeChanges::changed() const
{
    return m_current() != m_kept;
}

QString SchemeChanges::question() const
{
    const QString name = m_path.isEmpty() ? QStringLiteral("default.zlk") : QFileInfo(m_path).fileName();
    return QStringLiteral("Save the changes to ") + name + QLatin1Char('?');
}

bool SchemeChanges::mayGoOn(const std::function<void()> &save)
{
    if (!changed())
        return true;
    switch (m_services.saveChangesBox(m_owner, question())) {
    case SaveChangesAnswer::DontSave: return true;
    case SaveChangesAnswer::Cancel: return false;
    case SaveChangesAnswer::Save: break;
    }
    // A cancelled or failed save leaves the changes unkept.
    save();
    // save returns nothing, so its success shows only in this second comparison, after a keep made
    // on the way.
    return !changed();
}

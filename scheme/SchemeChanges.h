#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class DesktopServices;
class QWidget;

// Tells whether the window holds changes that no scheme file has: it keeps the bytes a save would
// write, as they were at the last save, load or start, and compares them with those of now.
class SchemeChanges
{
public:
    // current gives the bytes a save would write now.
    SchemeChanges(DesktopServices &services, QWidget *owner, std::function<QByteArray()> current);

    // What is there now counts as kept, in the file at path; without one, in the file kept
    // before, or in none.
    void keep(const QString &path = QString());
    bool changed() const;
    // The absolute path of the scheme file last saved, loaded or opened; empty while there is none.
    QString path() const { return m_path; }
    // "Save the changes to NAME?", NAME the kept file's name or "default.zlk".
    QString question() const;

    // Before changes would be lost: asks, and on Save runs save. True when the caller may go on:
    // nothing changed, Don't Save, or a save that kept everything.
    bool mayGoOn(const std::function<void()> &save);

private:
    DesktopServices &m_services;
    QWidget *m_owner;
    std::function<QByteArray()> m_current;
    QByteArray m_kept;
    QString m_path;
};

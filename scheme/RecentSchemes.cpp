/*
 * Keeps the recent paths as one string list in the settings; add builds on what existing returns,
 * so a file that has gone takes up no place.
 */
#include "scheme/RecentSchemes.h"

#include <QFileInfo>
#include <QSettings>

namespace {
// The program's one settings file, whichever program or test opens it.
const QString Organization = QStringLiteral("Zelkor");
const QString Program = QStringLiteral("Zelkor");
const QString RecentKey = QStringLiteral("schemes/recent");
} // namespace

void RecentSchemes::add(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList recent = existing();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    // With eight kept and a new one in front, the ninth, the oldest, falls off.
    QSettings(Organization, Program).setValue(RecentKey, recent.mid(0, Kept));
}

QStringList RecentSchemes::existing()
{
    QSettings settings(Organization, Program);
    const QStringList kept = settings.value(RecentKey).toStringList();
    QStringList there;
    for (const QString &path : kept) {
        if (QFileInfo(path).isFile())
            there << path;
    }
    // Written back only when a file was dropped.
    if (there != kept)
        settings.setValue(RecentKey, there);
    return there;
}

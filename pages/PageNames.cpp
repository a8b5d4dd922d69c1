/*
 * Maps the default page names to those of a run, and makes the names of a live test, where only
 * the main, banner and bottom pages may keep their plain name.
 */
#include "pages/PageNames.h"

#include <QDir>
#include <QFileInfo>

QString PageNames::of(const QString &classic) const
{
    // A fresh PageNames holds the defaults to compare with. A name that matches none of them comes
    // back unchanged.
    const PageNames defaults;
    return classic == defaults.entry      ? entry
           : classic == defaults.contents ? contents
           : classic == defaults.main     ? main
           : classic == defaults.banner   ? banner
           : classic == defaults.bottom   ? bottom
           : classic == defaults.style    ? style
           : classic == defaults.script   ? script
           : classic == defaults.blank    ? blank
                                          : classic;
}

QString scratchName(const QString &name)
{
    return QLatin1Char('~') + name;
}

namespace {
// A link counts as a page of the user's, whatever it names.
QString companionName(const QString &folder, const QString &name)
{
    const QFileInfo page(folder.isEmpty() ? name : QDir(folder).filePath(name));
    // QFileInfo follows links, so isFile() is false for a link whose target is gone; isSymLink()
    // still catches it and keeps its name.
    return page.isFile() || page.isSymLink() ? name : scratchName(name);
}
} // namespace

PageNames liveTestPageNames(const QString &folder)
{
    const PageNames classic;
    // The values go in by position, in the order PageNames declares its fields. All are strings,
    // so a swapped pair would still compile.
    return PageNames{scratchName(classic.entry),
                     scratchName(classic.contents),
                     companionName(folder, classic.main),
                     companionName(folder, classic.banner),
                     companionName(folder, classic.bottom),
                     scratchName(classic.style),
                     scratchName(classic.script),
                     scratchName(classic.blank)};
}

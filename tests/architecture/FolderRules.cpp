/*
 * Reads the quoted includes of a source tree and judges them against a list of folder levels.
 * includesBelow turns the tree into pairs of file and included path; folderRuleFaults maps both
 * ends of each pair to a listed folder, reports what breaks the levels and collects the remaining
 * links as a graph, in which loops finds the cycles. Faults come back as text, those of single
 * includes first and the loops after them.
 */
#include "tests/architecture/FolderRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>
#include <optional>

namespace {
// The entry of levels that holds path's folder: the folder itself or its nearest listed parent.
std::optional<FolderLevel> levelOf(const QString &path, const QList<FolderLevel> &levels)
{
    std::optional<FolderLevel> found;
    const QString folder = QFileInfo(path).path();
    for (const FolderLevel &entry : levels) {
        // The added slash keeps a folder "database" from counting as part of "data".
        const bool holds = folder == entry.folder || folder.startsWith(entry.folder + u'/');
        // The longest match wins, whatever the order of the list: "data/render/a.cpp" fits both
        // "data" and "data/render" and gets the latter.
        if (holds && (!found || entry.folder.size() > found->folder.size()))
            found = entry;
    }
    return found;
}

QString describe(const Include &include)
{
    return include.file + QStringLiteral(" includes ") + include.included;
}

// The groups of two or more folders that reach each other through includes (Tarjan's algorithm).
QList<QStringList> loops(const QMap<QString, QSet<QString>> &edges)
{
    // index numbers the folders in the order of their first visit; lowest is the smallest number
    // known to be reachable from a folder through those still on the stack. For mid and mid2
    // including each other, mid gets 0 and mid2 gets 1, then mid2's lowest drops to 0, so mid
    // takes both off the stack as one group.
    QMap<QString, int> index;
    QMap<QString, int> lowest;
    QStringList stack;
    QList<QStringList> found;
    std::function<void(const QString &)> visit = [&](const QString &folder) {
        // The right side is evaluated first, so size() does not yet count this folder and
        // numbering starts at 0.
        index[folder] = lowest[folder] = int(index.size());
        stack << folder;
        for (const QString &next : edges.value(folder)) {
            if (!index.contains(next)) {
                visit(next);
                lowest[folder] = std::min(lowest[folder], lowest[next]);
            } else if (stack.contains(next)) {
                // A numbered folder that has left the stack belongs to a finished group and must
                // not lower this one.
                lowest[folder] = std::min(lowest[folder], index[next]);
            }
        }
        // The folder reaches one visited earlier, so it stays on the stack for that one to
        // collect.
        if (lowest[folder] != index[folder])
            return;
        QStringList group;
        QString member;
        do {
            member = stack.takeLast();
            group << member;
        } while (member != folder);
        if (group.size() > 1) {
            // A QSet has no fixed order, so the group is sorted to keep the message the same from
            // run to run.
            group.sort();
            found << group;
        }
    };
    // Folders that are only included are no keys here; visit reaches them through those that
    // include them.
    for (const QString &folder : edges.keys()) {
        if (!index.contains(folder))
            visit(folder);
    }
    return found;
}
} // namespace

QStringList folderRuleFaults(const QList<Include> &includes, const QList<FolderLevel> &levels)
{
    QStringList faults;
    QMap<QString, QSet<QString>> edges;
    QMap<QPair<QString, QString>, Include> firstEdge;
    for (const Include &include : includes) {
        const std::optional<FolderLevel> from = levelOf(include.file, levels);
        const std::optional<FolderLevel> to = levelOf(include.included, levels);
        if (!from || !to) {
            // When neither end has a level, only the including file's folder is named. The include
            // then adds no link to the graph.
            faults << describe(include) + QStringLiteral(": ") +
                          QFileInfo(!from ? include.file : include.included).path() +
                          QStringLiteral(" has no level");
            continue;
        }
        // Compares listed folders, not directories, so an unlisted subfolder and its parent count
        // as one. This also keeps links from a folder to itself out of the graph.
        if (from->folder == to->folder)
            continue;
        // Equal levels pass, which is why loops need a search of their own. An upward include
        // still enters the graph and can be named again as part of a loop.
        if (to->level > from->level)
            faults << describe(include) + QStringLiteral(": %1 (level %2) stands above %3 (level %4)")
                                              .arg(to->folder)
                                              .arg(to->level)
                                              .arg(from->folder)
                                              .arg(from->level);
        edges[from->folder].insert(to->folder);
        firstEdge.insert({from->folder, to->folder}, include);
    }
    for (const QStringList &group : loops(edges)) {
        QStringList through;
        for (const QString &from : group) {
            for (const QString &to : group) {
                if (edges.value(from).contains(to))
                    through << describe(firstEdge.value({from, to}));
            }
        }
        // Both texts go into one arg call, so a percent sign in a path is not taken for a
        // placeholder.
        faults << QStringLiteral("%1 include each other round a loop: %2")
                      .arg(group.join(QStringLiteral(", ")), through.join(QStringLiteral("; ")));
    }
    return faults;
}

QList<Include> includesBelow(const QString &root)
{
    // The path needs a slash after at least one character, so "BuildSettings.h" is passed over
    // while "model/MenuDescription.h" is taken. MultilineOption lets ^ match at every line, not
    // just at the start of the text.
    static const QRegularExpression quoted(QStringLiteral(R"re(^\s*#\s*include\s*"([^"/]+/[^"]+)")re"),
                                           QRegularExpression::MultilineOption);
    const QDir rootDir(root);
    QList<Include> found;
    std::function<void(const QString &)> walk = [&](const QString &folder) {
        const QDir dir(folder);
        if (dir.exists(QStringLiteral("CMakeCache.txt")))
            return;
        // Without QDir::Hidden in the filter, dot folders are not listed; sorting by name gives
        // the faults a steady order.
        for (const QFileInfo &entry :
             dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
            if (entry.isDir()) {
                if (entry.fileName() != QLatin1String("node_modules"))
                    walk(entry.filePath());
                continue;
            }
            if (entry.suffix() != QLatin1String("h") && entry.suffix() != QLatin1String("cpp"))
                continue;
            QFile file(entry.filePath());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            // Made relative to the root so that it has the same form as the included paths and
            // levelOf can treat both alike.
            const QString relative = rootDir.relativeFilePath(entry.filePath());
            for (const QRegularExpressionMatch &match : quoted.globalMatch(text))
                found << Include{relative, match.captured(1)};
        }
    };
    walk(root);
    return found;
}

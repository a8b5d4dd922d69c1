#pragma once

#include "model/MenuDescription.h"
#include "pages/PageNames.h"
#include "pages/PageStyle.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct PageFile {
    QString name;
    QByteArray bytes;
    // The companion pages hold the user's own content once they exist.
    bool keepExisting = false;
    // A file of the run's own that the folder holds with these very bytes stays as it is: most
    // runs make the modern pages' style sheet, script and blank picture as the last one did, and
    // a new file in the folder costs more than the page.
    bool keepWhenSame = false;
};

struct PageFailure {
    QString file;
    QString path; // in full, or the bare name when the folder no longer exists
    QString reason;
};

// "~index.htm" in a live test, "index.htm" otherwise.
QString entryPageName(bool liveTest);

// The names of the pages a run writes for that layout, in the order it writes them; a live test's
// under their scratch names, where it writes a companion page the folder holds under none.
QStringList pageNames(FrameLayout layout, bool liveTest, PageStyle style = PageStyle::Classic);

// Every page of the menu, in the order they are written. The modern pages read the headers of the
// pictures they name in folder (empty: the current directory), where the pages are written. A
// live test's pages have scratch names (liveTestPageNames).
QList<PageFile> generatedPages(const MenuDescription &menu, bool liveTest,
                               PageStyle style = PageStyle::Classic, const QString &folder = QString());

// Writes every page into folder (empty: the current directory) beside its old file, unsynced
// (files/BesideAndRename.h), and only once all are written puts them in their old files' places,
// the entry page last: a failure at any page leaves every old page byte for byte and no new one
// in place. Returns every page that could not be written. A page whose name is a symbolic link is
// never written: a companion page is kept, any other reported.
QList<PageFailure> writePages(const QString &folder, const QList<PageFile> &pages);

// True when the entry page of that run is none of the failures.
bool entryPageWritten(const QList<PageFailure> &failures, bool liveTest);

// One message naming each page that could not be written, by its full path, and why, and that
// no page was replaced.
QString failureReport(const QList<PageFailure> &failures);

inline constexpr char CompletionMessage[] = "All done! Double Click index.htm in your images directory.";
inline constexpr char OverwriteQuestion[] = "Index.htm allready exists, ok to overwrite?";
inline constexpr char OverwriteTitle[] = "File Exists";

#pragma once

#include <QString>
#include <QtGlobal>

// True when folder (empty: the current directory) holds an ordinary file or a symbolic link of
// that name, in any letter case. A link counts whatever it names, nothing included: a page is
// never written through one. Folders and hidden files do not count; an error answers false.
// The name as given is looked up first, then in lower case, as the pages are written; then a
// folder is read once, unsorted, or, past FileExistsListingLimit bytes of folder, the name's
// other spellings are looked up instead.
bool FileExists(const QString &folder, const QString &name);

// About a thousand entries: reading more costs more than looking up every spelling of a name
// like "index.htm" (256 of them).
inline constexpr qint64 FileExistsListingLimit = 32 * 1024;

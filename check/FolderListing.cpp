/*
 * Keeps two indexes of a folder's names in step: the entries by exact name, and for each
 * case-folded name how many spellings there are and which sorts first. Removing a name scans the
 * whole folder only when it was the first of several spellings.
 */
#include "check/FolderListing.h"

void FolderListing::add(const QString &name, bool folder, bool link)
{
    const qsizetype before = entries.size();
    Entry &entry = entries[name];
    // An unchanged size means the name was already there, so its spelling must not be counted
    // again.
    const bool known = entries.size() == before;
    entry.folder = folder;
    if (link)
        links.insert(name);
    else
        links.remove(name);
    if (known)
        return;
    Spellings &spellings = byCaseFold[name.toCaseFolded()];
    // "home.gif" and then "Home.gif" give a count of 2 with "Home.gif" first, as capitals sort
    // before small letters.
    if (spellings.count++ == 0 || name < spellings.first)
        spellings.first = name;
}

void FolderListing::remove(const QString &name)
{
    if (!entries.remove(name))
        return;
    links.remove(name);
    const QString folded = name.toCaseFolded();
    const auto spellings = byCaseFold.find(folded);
    if (--spellings->count == 0) {
        byCaseFold.erase(spellings);
        return;
    }
    if (spellings->first != name)
        return;
    // Another spelling was there all along: the first of those left.
    spellings->first.clear();
    for (auto entry = entries.constBegin(); entry != entries.constEnd(); ++entry) {
        if ((spellings->first.isEmpty() || entry.key() < spellings->first) &&
            entry.key().toCaseFolded() == folded)
            spellings->first = entry.key();
    }
}

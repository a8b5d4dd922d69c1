#pragma once

#include <QStringList>

// The last eight scheme files saved or loaded, newest first, kept between runs in the program's
// settings. A file that no longer exists is dropped when the list is read.
class RecentSchemes
{
public:
    static constexpr int Kept = 8;

    // path goes first; an older mention of it goes.
    void add(const QString &path);
    // The absolute paths of those that exist, newest first.
    QStringList existing();
};

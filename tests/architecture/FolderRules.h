#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One quoted include: the file that has it and the path it names, both from the source root.
struct Include {
    QString file;     // "pages/GenerationRun.cpp"
    QString included; // "model/MenuDescription.h"
    bool operator==(const Include &) const = default;
};

// A folder's place in the graph: its files may include folders of its own level and below. A
// subfolder listed on its own ("data/screenshots") stands apart from its parent.
struct FolderLevel {
    QString folder;
    int level;
};

// Every fault of the includes against the levels: a folder that includes one above it, a folder
// without a level, and folders that include each other round a loop.
QStringList folderRuleFaults(const QList<Include> &includes, const QList<FolderLevel> &levels);

// The quoted includes that name a folder, in every .h and .cpp file below root; build trees
// (folders with a CMakeCache.txt), hidden folders and node_modules are left out.
QList<Include> includesBelow(const QString &root);

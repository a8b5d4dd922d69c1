#pragma once

#include "model/MenuDescription.h"

#include <QList>
#include <QString>

#include <optional>

class FolderFacts;

enum class CheckSeverity { Error, Warning };

// One finding, on one field: a button's, or the page's (button -1): its background picture or
// colour (no field), or a field of the buttons it concerns.
struct CheckFinding {
    CheckSeverity severity = CheckSeverity::Error;
    int button = -1; // list position
    std::optional<ButtonField> field;
    QString message;
    bool missing = false; // a file it names is not in the folder at all
    QList<int> concerns;  // a page's finding on a field: the buttons whose field it is
    bool colour = false;  // the page's background colour, not its picture

    bool operator==(const CheckFinding &) const = default;
};

struct CheckReport {
    QList<CheckFinding> findings; // page first, then button by button in field order
    int preloadedPictures = 0;    // distinct files the script preloads
    qint64 preloadedBytes = 0;

    int count(CheckSeverity severity) const;
    bool operator==(const CheckReport &) const = default;
};

struct CheckOptions {
    QString folder; // where the pages go; empty: the current directory
    bool modern = false;
    QString iconFolder; // where the looks' icons are read; empty: folder

    bool operator==(const CheckOptions &) const = default;
};

// The menu's pictures and links as the pages in options.folder would name them, before they are
// written. Reads folder listings and picture headers only, each folder and picture once. The
// pictures of a button its look draws first (missing or out of date) are not looked for: their
// four states and size come from the look.
CheckReport checkMenu(const MenuDescription &menu, const CheckOptions &options);
// The same with the facts given, which may know some from before.
CheckReport checkMenu(const MenuDescription &menu, const CheckOptions &options, FolderFacts &facts);

// " under "PARENT"" for a sub-button, so that a finding names the submenu it is in; empty for a
// top button.
QString underParent(const MenuDescription &menu, int button);

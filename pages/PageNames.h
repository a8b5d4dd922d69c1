#pragma once

#include "model/MenuDescription.h"

#include <QString>

// The names the pages of one run are written under, and which the frameset and the menu's script
// name each other by.
struct PageNames {
    QString entry = QStringLiteral("index.htm");
    QString contents = QStringLiteral("contents.htm");
    QString main = QStringLiteral("main.htm");
    QString banner = QStringLiteral("banner.htm");
    QString bottom = QStringLiteral("bottom.htm");
    // The modern pages' style sheet and script, and the empty picture that stands for a state
    // without one and for the icon; the run's own, replaced at every run.
    QString style = QStringLiteral("zelkor-menu.css");
    QString script = QStringLiteral("zelkor-menu.js");
    QString blank = QStringLiteral("zelkor-blank.gif");

    // The name of the page that is classic by default.
    QString of(const QString &classic) const;
};

// "~NAME": a page of a live test or a preview, which no write of the code replaces or removes.
QString scratchName(const QString &name);

// A live test's names in folder (empty: the current directory): every page and file under its
// scratch name, but for a companion page the folder holds already, which is the user's to fill
// and is named as it is, never written.
PageNames liveTestPageNames(const QString &folder);

#pragma once

#include "model/ButtonTable.h"

#include <QString>
#include <QStringList>

enum class FrameLayout { NoFrames, TwoFrames, ThreeFrames, FourFrames };

// Everything the pages are written from: what the main window shows, or what a scheme file holds.
struct MenuDescription {
    QStringList names;
    ButtonTable table;
    FrameLayout layout = FrameLayout::NoFrames;
    bool vertical = true;
    QString colour = QStringLiteral("#000000");
    QString backgroundImage;
    bool noHighlight = false;
    bool noOnClick = false;
    bool noStatusBar = false;

    int buttonCount() const { return int(names.size()); }
    bool framed() const { return layout != FrameLayout::NoFrames; }

    bool operator==(const MenuDescription &) const = default;
};

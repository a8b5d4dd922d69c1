#pragma once

#include "model/ButtonTable.h"
#include "model/KeptKeys.h"
#include "model/PageStyle.h"

#include <QString>
#include <QStringList>

#include <optional>

enum class FrameLayout { NoFrames, TwoFrames, ThreeFrames, FourFrames };
enum class TextDirection { Auto, LeftToRight, RightToLeft };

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
    // The page's own settings, which a menu document holds and a scheme cannot.
    QString title;
    QString language; // a BCP 47 tag, or empty
    TextDirection direction = TextDirection::Auto;
    QString description;
    std::optional<PageStyle> style; // none: the program's setting
    // The [look] table that the buttons' pictures are drawn from, as TOML text; empty: none.
    QString look;
    // Keys of the document's top and of its page that this program does not know.
    KeptKeys topKept;
    KeptKeys pageKept;
    // The menu file's name without its ending, which no file holds: the modern page's title
    // where the page has none of its own.
    QString fileTitle;

    int buttonCount() const { return int(names.size()); }
    bool framed() const { return layout != FrameLayout::NoFrames; }

    bool operator==(const MenuDescription &) const = default;
};

// The page's own settings, the menu's look, the kept keys and the file's name, from one
// description into another.
inline void copyPageSettings(const MenuDescription &from, MenuDescription &to)
{
    to.title = from.title;
    to.language = from.language;
    to.direction = from.direction;
    to.description = from.description;
    to.look = from.look;
    to.topKept = from.topKept;
    to.pageKept = from.pageKept;
    to.fileTitle = from.fileTitle;
}

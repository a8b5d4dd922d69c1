#pragma once

#include "model/MenuDescription.h"

#include <QByteArray>
#include <QMap>
#include <QSize>
#include <QString>

#include <optional>

// A small page folder: a menu, saved as menu.zlk, and the files beside it.
struct CheckFixture {
    MenuDescription menu;
    QMap<QString, QByteArray> files;  // by path inside the folder
    QMap<QString, QString> links;     // symbolic links by path inside the folder, to their targets
    std::optional<QByteArray> scheme; // menu.zlk's own bytes instead of the menu's
    FrameLayout layout = FrameLayout::NoFrames;
    bool modern = false;
    bool strict = false;

    void set(ButtonField field, const QString &text, int button = 0)
    {
        menu.table.setValue(button, field, text);
    }
    void rename(const QString &from, const QString &to) { files.insert(to, files.take(from)); }
    // Writes the files and menu.zlk into folder.
    void writeInto(const QString &folder) const;
};

// A real GIF of that size, padded to 1 KB (browsers ignore what follows its end), so that the
// weights in a summary read in whole KB.
QByteArray gifPicture(QSize size);

// One button "Home" whose pictures, sizes and link are all right, and nothing else: no finding.
// home.gif, home-over.gif and home-click.gif are 88x31, home-light.gif a PNG of 120x90 under its
// GIF name, home@2x.gif 176x62; the link is "page.htm#top".
CheckFixture cleanFixture();

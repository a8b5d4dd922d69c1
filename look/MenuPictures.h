#pragma once

#include "look/Look.h"
#include "look/MenuLooks.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// One button's drawn pictures: the files of its four states (names inside the pictures' folder,
// normal, over, click, highlight), its size at 1x and the fingerprint they were drawn from.
struct DrawnButton {
    QStringList files;
    QSize size;
    QString fingerprint;
};

struct DrawnMenu {
    QList<DrawnButton> buttons;
    // "buttons/home.png: Permission denied"
    QStringList failures;
};

// Draws every button's eight pictures into folder (made when missing), each file written only when
// its bytes change. Icons are found from iconFolder, the document's folder.
DrawnMenu drawMenuPictures(const QList<PictureButton> &buttons, const QString &folder, const QString &iconFolder);

// Draws the pictures of every button menuLooks names into pagesFolder's buttons/ and fills each
// one's four picture fields, its size at 1x and its fingerprint. The failures, as drawMenuPictures
// tells them.
QStringList drawAndFillPictures(MenuDescription &menu, const QString &pagesFolder, const QString &iconFolder);

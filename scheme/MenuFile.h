#pragma once

#include "document/MenuDocument.h"

#include <QString>

#include <optional>

enum class MenuFormat { Scheme, Document };

// A name ending in .zelkor is a menu document, any other a scheme.
MenuFormat menuFormatOf(const QString &path);

// A menu as a scheme or a document gives it, with where each value stands in the file.
struct MenuFile {
    MenuFormat format = MenuFormat::Scheme;
    MenuDescription menu; // a document's with its fileTitle
    QList<ButtonLines> lines;
    int backgroundPictureLine = 1;
    int pageLine = 1; // a document's [page]
    int buttonsLeftOut = 0;
    int firstLeftOutLine = 0;
    QStringList unknownKeys; // a document's, FILE:LINE: warning: ...
};

struct MenuFileRead {
    std::optional<MenuFile> file; // empty: refused, and error says why
    QString error;
};

struct SchemeContent;
// What a scheme's content gives, with no file title.
MenuFile menuFileOfScheme(const SchemeContent &scheme);

// Reads the scheme or the document path names, by its ending.
MenuFileRead readMenuFile(const QString &path);
// The bytes of menu in format.
QByteArray writeMenuFile(MenuFormat format, const MenuDescription &menu);

enum class LossScope {
    Document, // everything a document holds beyond a scheme
    Window, // as Document, but the frame layout and the page style, which the window keeps itself
};
// What a scheme of menu would leave out, a phrase each; empty when it holds everything.
QStringList schemeLeavesOut(const MenuDescription &menu, LossScope scope);

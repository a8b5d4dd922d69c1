#pragma once

#include "model/MenuDescription.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The newest format of menu document this program reads and the one it writes.
inline constexpr int DocumentFormat = 1;

// The most a document may weigh: a scheme's kept text with the keys around it.
inline constexpr qint64 DocumentByteLimit = 65 * 1024 * 1024;
// The most keys, values, tables and dotted parts a document may hold. Each is a node of the
// parsed tree, tens of times the bytes that wrote it, so a document of a million empty tables
// is refused before it is parsed; a menu's 51 buttons hold a few hundred.
inline constexpr qsizetype DocumentMarkLimit = 200'000;
// The most dots a line may hold: a key of that many dotted parts nests as many tables, and the
// parser walks them by recursion.
inline constexpr qsizetype DocumentDepthLimit = 1'000;

// Where a document holds each of a button's values, counting from 1; a value it lacks is where
// its button begins.
struct ButtonLines {
    int name = 0;
    std::array<int, 8> values{};
};

struct DocumentRead {
    std::optional<MenuDescription> menu; // empty: refused, and error says why
    QString error; // FILE:LINE:COLUMN: error: ..., or a sentence naming the file
    // Keys the program does not know, each FILE:LINE: warning: ...; they are kept in the menu.
    QStringList unknownKeys;
    QList<ButtonLines> lines; // of the buttons kept
    int backgroundPictureLine = 1;
    int pageLine = 1; // of [page], where the page's own findings go
    int buttonsLeftOut = 0;
    int firstLeftOutLine = 0; // the line of the first left-out button
};

// Reads a document's text; path names it in the messages.
DocumentRead parseDocument(const QByteArray &bytes, const QString &path);
// As parseDocument, from the file; one that can't be read, or passes the limits, is refused
// without being parsed.
DocumentRead readDocumentFile(const QString &path);

// The document of menu: `format`, the page, the buttons, each key in its documented order and
// each kept key after the known ones of its place.
QByteArray writeDocument(const MenuDescription &menu);

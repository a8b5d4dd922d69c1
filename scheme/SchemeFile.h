#pragma once

#include "model/MenuDescription.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// How a switch line of a scheme sets its switch: a missing line switches it off, 0 is off,
// 1 and 2 (a check box's third, mixed state) are on, and anything else leaves the switch as it was.
enum class SwitchLoad { Off, On, Keep };

// What a scheme file says, field by field. A button value the file lacks is std::nullopt,
// so its slot keeps what it held.
struct SchemeButton {
    QString name;
    std::array<std::optional<QString>, 8> values;
    // Where each field stands in the file, counting from 1; 0 for a value the file lacks.
    int nameLine = 0;
    std::array<int, 8> lines{};
};

struct SchemeContent {
    QString backgroundImage;
    QString colour;
    SwitchLoad noOnClick = SwitchLoad::Off;
    SwitchLoad noHighlight = SwitchLoad::Off;
    SwitchLoad noStatusBar = SwitchLoad::Off;
    SwitchLoad vertical = SwitchLoad::Off;
    // The first ButtonTable::SlotCount buttons; the others are only counted.
    QList<SchemeButton> buttons;
    int buttonsLeftOut = 0;
    int firstLeftOutLine = 0; // the line of the first left-out button's name
};

enum class SchemeRefusal { NotAScheme, TooLarge, Unreadable };

struct SchemeReadResult {
    std::optional<SchemeContent> content; // empty: refused, and error says why
    QString error;
    SchemeRefusal refusal = SchemeRefusal::NotAScheme;
};

// The most text, in characters, that the page settings and the buttons a menu can have may
// hold. The reader keeps no more than that and counts the rest, so a file of any size reads
// in memory a small multiple of what it keeps.
inline constexpr qsizetype SchemeTextLimit = 64 * 1024 * 1024;

// Refuses what is no scheme at all: an empty file, one whose first line is not two fields
// joined by a comma, or one that holds NUL bytes; and one whose kept text passes the limit.
// Gives the first of these that it finds.
SchemeReadResult parseScheme(const QByteArray &bytes, qsizetype keptTextLimit = SchemeTextLimit);
// As parseScheme, and a file that can't be read; every error is a sentence naming the path.
SchemeReadResult readSchemeFile(const QString &path);

QString buttonsLeftOutMessage(const QString &path, int leftOut);

// The description a scheme gives on top of base (what `zelkor generate` writes).
MenuDescription descriptionFromScheme(const SchemeContent &scheme, MenuDescription base = {});
// The button's values over entry, as a top button: a value the file lacks keeps entry's own.
ButtonEntry schemeEntry(const SchemeButton &button, ButtonEntry entry);

// Writes a scheme line by line, each line ended by CR LF, in the locale's encoding. Texts are
// quoted, with a quote inside one doubled.
class SchemeWriter
{
public:
    // The five page lines: background image and colour, then the switches and the placement.
    void writePageSettings(const MenuDescription &page);
    void writeButton(const QString &name, const ButtonEntry &values);

    const QByteArray &bytes() const { return m_bytes; }

private:
    void writeLine(const QString &line);

    QByteArray m_bytes;
};

QByteArray writeScheme(const MenuDescription &menu);

#pragma once

#include "editor/MenuDescription.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// What a scheme file says, field by field; a field the file lacks stays empty (std::nullopt),
// so each reader of it can keep what it had there.
struct SchemeButton {
    QString name;
    std::array<std::optional<QString>, 8> values;
};

struct SchemeContent {
    QString backgroundImage;
    QString colour;
    // No_On_Click, No_Highlight, No_Status_Bar, Vert_Hor, in the file's order.
    std::array<std::optional<int>, 4> switches;
    QList<SchemeButton> buttons;
};

struct SchemeReadResult {
    std::optional<SchemeContent> content; // empty: not a scheme, see error
    QString error;
};

SchemeReadResult parseScheme(const QByteArray &bytes);
QByteArray writeScheme(const MenuDescription &menu);

// The description a scheme gives on top of a fresh one (what `zelkor generate` writes).
MenuDescription descriptionFromScheme(const SchemeContent &scheme, MenuDescription base = {});

#pragma once

#include "look/Look.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Every parameter of a look as the Look window shows it: one control each, in groups, its object
// name made from the key ("font-size" is Look_font_size, "over.text-colour" Look_over_text_colour).
struct LookParameter {
    enum class Kind {
        Whole,  // a spin box and a slider
        Number, // the same in steps of 1/scale
        Switch,
        Choice,
        Colour, // hex text with the colour tools; may be empty where optional
        Text,
    };
    QString key;
    QString caption;
    QString group;
    Kind kind = Kind::Whole;
    // Whole and Number: the range; optional ones take min - 1 as "derived".
    double min = 0;
    double max = 0;
    int scale = 1;
    bool optional = false;
    // Choice: the values as the document writes them, each shown as itself.
    QStringList choices;
    // The value as text: a number, "true"/"false", a choice's name, "#RRGGBB[AA]", a text; empty
    // for an optional value the look leaves to be derived.
    std::function<QString(const Look &)> get;
    // Sets the value from such a text; a text that does not read leaves the look as it was.
    std::function<void(Look &, const QString &)> set;
    // Text naming a file: the file dialog's filter ("Icons|*.svg;*.png"); empty: no file.
    QString fileFilter;
};

const QList<LookParameter> &lookParameters();
QString lookParameterObjectName(const QString &key);

#pragma once

#include "model/ColorValue.h"

#include <QString>
#include <QStringView>

// A colour's hex digits (RRGGBB, no "#") and back. The two readings differ in what a junk
// character spoils: one digit, or its whole pair.
QString hexDigitsOf(ColorValue colour);
// Reads the first six characters; a character that is no hex digit counts 0 on its own, the other
// digit of its pair still counts, and a missing one counts 0.
ColorValue colourOfHexDigits(QStringView digits);
// Letters A to F in either case, then, by text comparison, texts from "0" to "9" as their number;
// anything else 0.
int hexDigitValue(QStringView character);
// Reads the last six characters as RRGGBB; a pair with any junk in it reads 0 as a whole.
ColorValue colourOfHexPairs(QStringView text);

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Splits a scheme's text into lines (CR LF, LF or CR ends one) and each line into its fields
// (a comma outside quotes separates two). A quoted field is its text with "" read as one
// quote; anything after its closing quote up to the next comma is ignored, and a line end
// closes it even without that quote. An unquoted field is trimmed. Blank lines at the end
// of the text hold no fields.
QList<QStringList> schemeLines(const QString &text);

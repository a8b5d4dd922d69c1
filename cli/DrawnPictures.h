#pragma once

#include "scheme/MenuFile.h"

#include <QString>
#include <QStringList>

#include <optional>

// What `generate`, `check` and the preview do with a menu document's drawn pictures, through
// zelkor-pictures beside this program (drawing needs QtGui, which the command line goes without).

// Draws the pictures that are missing from pagesFolder or out of date, then reads the document
// again into file. None when nothing was to draw or all went well; else what went wrong.
std::optional<QString> drawPicturesFirst(const QString &documentPath, const QString &pagesFolder, MenuFile &file);

// The warnings of the document's looks, FILE:LINE: warning: ... each: labels that do not fit,
// low contrast, fonts not installed. Empty for a menu that draws no pictures.
QStringList lookWarningLines(const QString &documentPath, const MenuDescription &menu);

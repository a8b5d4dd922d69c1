#pragma once

#include <QStringList>

class QTextStream;

// `zelkor pictures [--look PRESET] [--dir DIR] MENU.zelkor`: draws the pictures of the buttons
// that have a look into DIR/buttons (DIR: the pages' folder, by default the document's), fills
// their picture fields, sizes and fingerprints, and writes the document.
int runPicturesCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);

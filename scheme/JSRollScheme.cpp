// Saving and loading schemes from the main window.
#include "editor/JSRoll.h"

void JSRoll::connectScheme() {}

void JSRoll::loadSchemeFile(const QString &) {}

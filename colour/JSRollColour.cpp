// The main window's side of the colour window.
#include "editor/JSRoll.h"

void JSRoll::connectColour() {}

void JSRoll::Colour_Change() {}

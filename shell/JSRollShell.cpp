// Hover explanations, the banner strip and the links to outside documents.
#include "editor/JSRoll.h"

void JSRoll::connectShell() {}

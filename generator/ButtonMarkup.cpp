#include "generator/ButtonMarkup.h"

void appendButtonMarkup(PageText &, const MenuDescription &) {}

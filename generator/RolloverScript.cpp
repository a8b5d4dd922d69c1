/*
 * Leaves the page as it is, whatever menu comes in.
 */
#include "generator/RolloverScript.h"

void appendRolloverScript(PageText &, const MenuDescription &) {}

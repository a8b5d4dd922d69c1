#pragma once

class QWidget;

// With ZELKOR_EXIT_AT_FIRST_PAINT set, the program ends once the window has painted: the
// start-up benchmark measures the way to the first picture on the screen.
void exitAtFirstPaintIfAsked(QWidget *window);

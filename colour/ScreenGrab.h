#pragma once

#include <QImage>

// A still image of the whole primary screen at its full resolution, grabbed once so that
// a pick reads memory, never the live screen. Null where the desktop forbids reading it.
QImage grabScreenImage();
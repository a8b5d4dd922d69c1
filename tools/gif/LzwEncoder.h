#pragma once

#include <QByteArray>

// GIF's variant of LZW: variable code sizes up to 12 bits, a clear code at the start and
// whenever the table fills. indices are palette indices below 2^minCodeSize.
QByteArray lzwEncode(const QByteArray &indices, int minCodeSize);

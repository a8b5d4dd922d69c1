#pragma once

#include <QByteArray>
#include <QImage>

// A picture as PNG bytes that depend on its pixels alone: no time, no text, a fixed resolution
// and compression, so the same picture is the same file on every run.
QByteArray pngBytes(const QImage &picture);

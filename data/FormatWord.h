#pragma once

#include <QByteArray>
#include <QImage>

// The word that names the pixel format of the build's pictures: "XRGB" (QImage::Format_RGB32)
// when every pixel is opaque, which Qt shows as it is, and "ARGB" (premultiplied) otherwise.
// premultiplied: QImage::Format_ARGB32_Premultiplied.
QByteArray formatWord(const QImage &premultiplied);

#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>

// The hex colour text of one pixel of the screen image, snapped to the web-safe palette when
// asked; nothing for a pixel outside the image.
std::optional<QString> hexTextAtPixel(const QImage &screenImage, const QPoint &pixel, bool webSafe);

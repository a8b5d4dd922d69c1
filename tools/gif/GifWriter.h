#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// Writes pictures as GIF89a files, which Qt reads but cannot write. Pictures of up to 256
// colours keep them exactly; richer ones are mapped to the 216 web-safe colours.
namespace GifWriter {

QByteArray encode(const QImage &image);

// False when the file cannot be written.
bool write(const QImage &image, const QString &path);

QImage solidPicture(QSize size, const QColor &colour);

// The background with text centred on it in black or white, whichever stands out more; drawn
// without smoothing, so the picture holds exactly two colours. Needs a QGuiApplication.
QImage labelledPicture(QSize size, const QColor &background, const QString &text);

} // namespace GifWriter

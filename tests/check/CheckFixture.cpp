/*
 * Builds a page folder for checks to run on. cleanFixture fills a fixture in memory with encoded
 * pictures, and a caller may alter it before writeInto. Nothing reaches the disk until then: files
 * go first, then links, then the menu.
 */
#include "tests/check/CheckFixture.h"

#include "scheme/SchemeFile.h"
#include "tools/gif/GifWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace {
QByteArray paddedToKilobyte(QByteArray bytes)
{
    // A 300-byte picture gets 724 zero bytes; one over 1024 gives a negative count and stays as it
    // is.
    bytes.append(1024 - bytes.size(), '\0');
    return bytes;
}

QByteArray pngPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return paddedToKilobyte(buffer.data());
}
} // namespace

QByteArray gifPicture(QSize size)
{
    return paddedToKilobyte(GifWriter::encode(GifWriter::solidPicture(size, Qt::darkCyan)));
}

void CheckFixture::writeInto(const QString &folder) const
{
    const QDir dir(folder);
    auto write = [&](const QString &path, const QByteArray &bytes) {
        dir.mkpath(QFileInfo(path).path());
        QFile file(dir.filePath(path));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    };
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
        write(it.key(), it.value());
    for (auto it = links.constBegin(); it != links.constEnd(); ++it) {
        // QFile::link fails on a name already taken, so a file just written under this path gives
        // way to the link.
        QFile::remove(dir.filePath(it.key()));
        QFile::link(it.value(), dir.filePath(it.key()));
    }
    // Only an unset scheme falls back to the menu: set but empty bytes write an empty menu.zlk.
    write(QStringLiteral("menu.zlk"), scheme ? *scheme : writeScheme(menu));
}

CheckFixture cleanFixture()
{
    CheckFixture fixture;
    fixture.menu.names = QStringList{"Home"};
    const QStringList values{
        "home.gif", "home-over.gif", "home-click.gif", "home-light.gif", "page.htm#top", "Home page", "88",
        "31"};
    // Texts pair with fields by position, so values must keep the order of AllButtonFields.
    for (int field = 0; field < 8; ++field)
        fixture.set(AllButtonFields[field], values[field]);
    fixture.files = {
        {"home.gif", gifPicture({88, 31})},       {"home-over.gif", gifPicture({88, 31})},
        {"home-click.gif", gifPicture({88, 31})}, {"home-light.gif", pngPicture({120, 90})},
        {"home@2x.gif", gifPicture({176, 62})},   {"page.htm", "<html></html>\n"},
    };
    return fixture;
}

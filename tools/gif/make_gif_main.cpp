// `zelkor-make-gif WIDTH HEIGHT #RRGGBB OUT.gif [TEXT]`: a solid picture, or one with a label,
// as a GIF file, for fixtures and examples.
#include "tools/gif/GifWriter.h"

#include <QGuiApplication>

#include <cstdio>

namespace {
const char Usage[] = "Usage: zelkor-make-gif WIDTH HEIGHT #RRGGBB OUT.gif [TEXT]\n";

int positiveNumber(const char *text)
{
    bool ok = false;
    const int value = QByteArray(text).toInt(&ok);
    return ok && value > 0 ? value : 0;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5 && argc != 6) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const int width = positiveNumber(argv[1]);
    const int height = positiveNumber(argv[2]);
    const QColor colour = QColor::fromString(QByteArrayView(argv[3]));
    if (width == 0 || height == 0 || !colour.isValid()) {
        std::fputs(Usage, stderr);
        return 2;
    }

    // Text needs fonts, and fonts need a platform; this tool never shows a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString text = argc == 6 ? QString::fromLocal8Bit(argv[5]) : QString();
    const QSize size(width, height);
    const QImage image = text.isEmpty() ? GifWriter::solidPicture(size, colour)
                                        : GifWriter::labelledPicture(size, colour, text);
    const QString path = QString::fromLocal8Bit(argv[4]);
    if (!GifWriter::write(image, path)) {
        std::fprintf(stderr, "zelkor-make-gif: cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}

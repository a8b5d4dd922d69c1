// The check of a one-button menu whose four pictures are the worst of a format, against the same
// menu of normal pictures of that format: an SVG behind a 16 MiB comment, a JPEG behind 16 MiB of
// fill bytes, an AVIF of 16 MiB of tiny boxes, an icon that announces 65535 entries. The check
// reads everything anew, as `zelkor check` does. Prints the header reader alone too.
// Goal: the check of the worst case of each format costs at most twice the check of the normal
// pictures of that format. Prints the medians and their ratio beside the goal.
#include "check/PageCheck.h"
#include "files/PictureInfo.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr qsizetype Hostile = 16 * 1024 * 1024;

QByteArray svg(const QByteArray &prologue)
{
    return "<?xml version=\"1.0\"?>\n" + prologue +
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"88\" height=\"31\"><rect width=\"88\" "
           "height=\"31\"/></svg>\n";
}

QByteArray jpeg(qsizetype fill)
{
    QByteArray app0("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    return QByteArray("\xFF\xD8", 2) + app0 + QByteArray(fill, char(0xFF)) +
           QByteArray("\xFF\xC0\x00\x11\x08\x00\x1F\x00\x58\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19) +
           QByteArray(2000, '\x55') + QByteArray("\xFF\xD9", 2);
}

QByteArray avif(qsizetype tinyBoxes)
{
    QByteArray file("\0\0\0\x14"
                    "ftypavif\0\0\0\0avif",
                    20);
    for (qsizetype k = 0; k < tinyBoxes; ++k)
        file += QByteArray("\0\0\0\x08"
                           "free",
                           8);
    const QByteArray ispe("\0\0\0\x14"
                          "ispe\0\0\0\0\0\0\0\x58\0\0\0\x1F",
                          20);
    const QByteArray ipco = QByteArray("\0\0\0\x1C"
                                       "ipco",
                                       8) +
                            ispe;
    const QByteArray iprp = QByteArray("\0\0\0\x24"
                                       "iprp",
                                       8) +
                            ipco;
    return file +
           QByteArray("\0\0\0\x30"
                      "meta\0\0\0\0",
                      12) +
           iprp;
}

QByteArray ico(int entries)
{
    QByteArray file("\0\0\1\0", 4);
    file += char(entries & 0xFF);
    file += char(entries >> 8);
    for (int k = 0; k < entries; ++k)
        file += QByteArray("\x20\x20\0\0\1\0\x20\0\0\0\0\0\0\0\0\0", 16);
    return file;
}

double median(std::vector<double> times)
{
    std::nth_element(times.begin(), times.begin() + qsizetype(times.size() / 2), times.end());
    return times[times.size() / 2];
}

// One button whose four pictures are picture.
double checkMicroseconds(const QString &picture, int runs)
{
    MenuDescription menu;
    menu.names = QStringList{QStringLiteral("Home")};
    for (ButtonField field :
         {ButtonField::Normal_Button, ButtonField::Mouse_Over, ButtonField::On_Click, ButtonField::HighLight})
        menu.table.setValue(0, field, picture);
    menu.table.setValue(0, ButtonField::Link_To, QStringLiteral("index.htm"));
    const CheckOptions options{QStringLiteral("."), false};
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const CheckReport report = checkMenu(menu, options);
        const auto end = std::chrono::steady_clock::now();
        if (run == 0 && report.findings.isEmpty() && picture.endsWith(QLatin1String("worst")))
            std::fprintf(stderr, "%s: no finding\n", qPrintable(picture));
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    return median(times);
}

double medianMicroseconds(const QString &path, int runs)
{
    const int folder = ::open(".", O_PATH | O_DIRECTORY);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const PictureFile picture = readPictureFile(folder, path);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    ::close(folder);
    return median(times);
}
} // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid() || ::chdir(QFile::encodeName(dir.path()).constData()) != 0)
        return 1;
    const struct {
        const char *format;
        QByteArray normal;
        QByteArray worst;
    } formats[] = {
        {"SVG", svg(""), svg("<!--" + QByteArray(Hostile, 'x') + "-->")},
        {"JPEG", jpeg(0), jpeg(Hostile)},
        {"AVIF", avif(0), avif(Hostile / 8)},
        {"ICO", ico(1), ico(65535)},
    };
    std::printf("%-6s %13s %13s %7s %6s | %17s %17s\n", "format", "check normal", "check worst", "ratio",
                "goal", "reader normal (us)", "reader worst (us)");
    for (const auto &format : formats) {
        for (const auto &[name, bytes] : {std::pair{"normal", format.normal}, {"worst", format.worst}}) {
            QFile file(QString::fromLatin1(format.format) + QLatin1String(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return 1;
        }
        const QString base = QString::fromLatin1(format.format);
        const double normal = checkMicroseconds(base + QLatin1String("normal"), 201);
        const double worst = checkMicroseconds(base + QLatin1String("worst"), 201);
        std::printf("%-6s %10.1f us %10.1f us %7.2f %6s | %17.1f %17.1f\n", format.format, normal, worst,
                    worst / normal, "<= 2", medianMicroseconds(base + QLatin1String("normal"), 201),
                    medianMicroseconds(base + QLatin1String("worst"), 201));
    }
    return 0;
}

#include "files/PictureInfo.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

struct Expected {
    PictureFormat format;
    QSize size;
};

void expectInfo(const QString &path, const Expected &expected, const char *what)
{
    const PictureInfo info = readPictureInfo(path);
    EXPECT_EQ(info.format, expected.format) << what;
    EXPECT_EQ(info.size, expected.size) << what;
}
} // namespace

// Real pictures of every format give their format and pixel size; an icon gives its largest entry,
// a bitmap stored bottom up or in the old short header its plain size.
TEST(PictureInfo, ReadsEveryFormatsHeader)
{
    const struct {
        const char *name;
        Expected expected;
    } cases[] = {
        {"home.gif", {PictureFormat::Gif, {88, 31}}},
        {"click.jpg", {PictureFormat::Jpeg, {70, 25}}},
        {"progressive.jpg", {PictureFormat::Jpeg, {25, 14}}},
        {"logo.png", {PictureFormat::Png, {33, 21}}},
        {"lossy.webp", {PictureFormat::WebP, {17, 9}}},
        {"lossless.webp", {PictureFormat::WebP, {19, 11}}},
        {"alpha.webp", {PictureFormat::WebP, {23, 13}}},
        {"picture.avif", {PictureFormat::Avif, {21, 15}}},
        {"picture.bmp", {PictureFormat::Bmp, {27, 16}}},
        {"core.bmp", {PictureFormat::Bmp, {29, 18}}},
        {"icon.ico", {PictureFormat::Ico, {24, 20}}},
    };
    for (const auto &row : cases)
        expectInfo(TestFolders::fixture(QStringLiteral("fixtures/pictures/") + row.name), row.expected,
                   row.name);
}

// The first bytes decide, not the name: a PNG named .gif is a PNG, text named .jpg is no picture.
TEST(PictureInfo, HeaderDecidesNotName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(TestFolders::fixture("fixtures/pictures/logo.png"), dir.filePath("logo.gif")));
    expectInfo(dir.filePath("logo.gif"), {PictureFormat::Png, {33, 21}}, "logo.gif");
    write(dir.filePath("text.jpg"), "<html>not a picture</html>\n");
    expectInfo(dir.filePath("text.jpg"), {PictureFormat::Unknown, {}}, "text.jpg");
}

// SVG sizes come from width and height in absolute units, else from the viewBox; the root
// must be an svg element in the SVG namespace, which browsers require to show it.
TEST(PictureInfo, SvgSizeFromAttributesOrViewBox)
{
    const QByteArray ns = R"(xmlns="http://www.w3.org/2000/svg")";
    const struct {
        QByteArray text;
        Expected expected;
    } cases[] = {
        {"<svg " + ns + R"( width="40" height="20"/>)", {PictureFormat::Svg, {40, 20}}},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- drawn -->\n<svg " + ns +
             R"( width="30px" height="0.5in"></svg>)",
         {PictureFormat::Svg, {30, 48}}},
        {"<svg " + ns + R"( viewBox="0 0 64 32"/>)", {PictureFormat::Svg, {64, 32}}},
        {"<svg " + ns + R"( width="100" viewBox="0,0,50,25"/>)", {PictureFormat::Svg, {100, 50}}},
        {"<svg " + ns + R"( width="50%" height="50%" viewBox="0 0 10 20"/>)", {PictureFormat::Svg, {10, 20}}},
        {"<svg " + ns + "/>", {PictureFormat::Svg, {}}},
        // The root element past the first bytes, and past the pieces they are read in after.
        {"<!--" + QByteArray(40000, 'c') + "-->\n<svg " + ns + R"( width="12" height="34"/>)",
         {PictureFormat::Svg, {12, 34}}},
        {"<!--" + QByteArray(40000, 'c') + "-->\n", {PictureFormat::Unknown, {}}},
        {R"(<svg width="40" height="20"/>)", {PictureFormat::Unknown, {}}},
        {"<html " + ns + R"( width="40" height="20"/>)", {PictureFormat::Unknown, {}}},
    };
    QTemporaryDir dir;
    for (const auto &row : cases) {
        write(dir.filePath("picture.svg"), row.text);
        expectInfo(dir.filePath("picture.svg"), row.expected, row.text.constData());
    }
}

// Files cut short, broken or missing give what their header still tells, and never fail.
TEST(PictureInfo, ShortAndBrokenHeaders)
{
    const struct {
        QByteArray bytes;
        Expected expected;
    } cases[] = {
        {"", {PictureFormat::Unknown, {}}},
        {"GIF89a\x10", {PictureFormat::Unknown, {}}},
        {QByteArray("GIF89a\0\0\x05\0", 10), {PictureFormat::Gif, {}}},
        {"\x89PNG\r\n\x1a\n", {PictureFormat::Png, {}}},
        {"\xFF\xD8\xFF\xD9", {PictureFormat::Jpeg, {}}},
        {QByteArray("\xFF\xD8\xFF\xE0\xFF\xFF", 6), {PictureFormat::Jpeg, {}}},
        {"BMP is a text here, nothing more", {PictureFormat::Unknown, {}}},
        {QByteArray("\0\0\1\0\1\0\0\0\0\0\1\0\x20\0\0\0\0\0\0\0\0\0", 22), {PictureFormat::Ico, {256, 256}}},
        {QByteArray("\0\0\1\0\2\0\0\0\0\0\1\0", 12), {PictureFormat::Unknown, {}}},
        {QByteArray("\0\0\0\x14"
                    "ftypavif\0\0\0\0avif",
                    20),
         {PictureFormat::Avif, {}}},
        {QByteArray("\0\0\0\x14"
                    "ftypisom\0\0\0\0mp41",
                    20),
         {PictureFormat::Unknown, {}}},
    };
    QTemporaryDir dir;
    for (const auto &row : cases) {
        write(dir.filePath("picture"), row.bytes);
        expectInfo(dir.filePath("picture"), row.expected, row.bytes.toHex().constData());
    }
    expectInfo(dir.filePath("missing.gif"), {PictureFormat::Unknown, {}}, "missing");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.gif"));
    expectInfo(dir.filePath("folder.gif"), {PictureFormat::Unknown, {}}, "folder");
    // Nothing writes into the pipe: a read that waited would never end.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.gif")).constData(), 0600), 0);
    expectInfo(dir.filePath("pipe.gif"), {PictureFormat::Unknown, {}}, "pipe");
}

// A JPEG's frame is found wherever it lies: behind an APP1 segment (as Exif data puts it) that
// ends inside the first bytes read at once, across their end, or far beyond it.
TEST(PictureInfo, JpegFrameBehindLongSegments)
{
    QFile original(TestFolders::fixture("fixtures/pictures/click.jpg"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray jpeg = original.readAll();
    QTemporaryDir dir;
    for (const int padding : {100, 500, 504, 3000}) {
        SCOPED_TRACE(padding);
        // The segment's length counts its two length bytes; the next segment starts at 6 + padding.
        const int length = padding + 2;
        const QByteArray app1 =
            QByteArray("\xFF\xE1") + char(length >> 8) + char(length & 0xFF) + QByteArray(padding, 'x');
        write(dir.filePath("exif.jpg"), jpeg.left(2) + app1 + jpeg.mid(2));
        expectInfo(dir.filePath("exif.jpg"), {PictureFormat::Jpeg, {70, 25}}, "exif.jpg");
    }
}

namespace {
QByteArray svgAfter(const QByteArray &prologue)
{
    return "<?xml version=\"1.0\"?>\n" + prologue +
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"20\"/>";
}

QByteArray jpegAfterFill(qsizetype fill)
{
    // FF D8, fill bytes, then a frame header of 70 x 25.
    return QByteArray("\xFF\xD8", 2) + QByteArray(fill, char(0xFF)) +
           QByteArray("\xFF\xC0\x00\x11\x08\x00\x19\x00\x46\x03", 10);
}

QByteArray avifAfterBoxes(qsizetype boxes)
{
    QByteArray file = QByteArray("\0\0\0\x14"
                                 "ftypavif\0\0\0\0avif",
                                 20);
    for (qsizetype k = 0; k < boxes; ++k)
        file += QByteArray("\0\0\0\x08"
                           "free",
                           8);
    return file + QByteArray("\0\0\0\x0C"
                             "meta\0\0\0\0",
                             12);
}
} // namespace

// Only the first 64 KiB are read: a size that lies further in, behind a long comment, fill bytes
// or boxes, is told as lying past them, and one within them is read as before.
TEST(PictureInfo, SizeBeyondTheFirst64KiBIsToldAsSuch)
{
    const qsizetype far = 1024 * 1024, near = 40 * 1024;
    const struct {
        const char *what;
        QByteArray bytes;
        Expected expected;
        bool pastLimit;
    } cases[] = {
        {"svg, long comment",
         svgAfter("<!--" + QByteArray(far, 'x') + "-->"),
         {PictureFormat::Svg, {}},
         true},
        {"svg, comment within",
         svgAfter("<!--" + QByteArray(near, 'x') + "-->"),
         {PictureFormat::Svg, {10, 20}},
         false},
        {"jpeg, fill bytes", jpegAfterFill(far), {PictureFormat::Jpeg, {}}, true},
        {"jpeg, fill within", jpegAfterFill(near), {PictureFormat::Jpeg, {70, 25}}, false},
        {"avif, tiny boxes", avifAfterBoxes(far / 8), {PictureFormat::Avif, {}}, true},
    };
    QTemporaryDir dir;
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        write(dir.filePath("picture"), row.bytes);
        const PictureInfo info = readPictureInfo(dir.filePath("picture"));
        EXPECT_EQ(info.format, row.expected.format);
        EXPECT_EQ(info.size, row.expected.size);
        EXPECT_EQ(info.sizePastLimit, row.pastLimit);
    }
}

// A picture that cannot be opened says why; one that is not there, or a folder, says nothing.
TEST(PictureInfo, UnreadablePictureSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::link(dir.filePath("loop.gif"), dir.filePath("loop.gif")));
    EXPECT_EQ(readPictureFile(AT_FDCWD, dir.filePath("loop.gif")).unreadable,
              "Too many levels of symbolic links");
    EXPECT_EQ(readPictureFile(AT_FDCWD, dir.filePath("missing.gif")).unreadable, "");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.gif"));
    EXPECT_EQ(readPictureFile(AT_FDCWD, dir.filePath("folder.gif")).unreadable, "");
    if (::geteuid() != 0) {
        write(dir.filePath("locked.gif"), "GIF89a\x10\0\x10\0");
        ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath("locked.gif")).constData(), 0), 0);
        EXPECT_EQ(readPictureFile(AT_FDCWD, dir.filePath("locked.gif")).unreadable, "Permission denied");
    }
}

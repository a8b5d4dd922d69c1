#include "data/Artwork.h"
#include "BuildSettings.h"
#include "colour/ColourWindow.h"
#include "editor/MainWindow.h"
#include "shell/OutsideLinks.h"
#include "tests/support/KeptColour.h"
#include "tests/support/ScriptedDesktopServices.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TimerTick.h"
#include "widgets/BackgroundPicture.h"
#include "widgets/PreviewBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QResource>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {
struct Picture {
    const char *name;
    QSize size; // as the window shows it
};

const Picture WindowPictures[] = {
    {"main-background", {566, 409}},
    {"arrow-up", {20, 18}},
    {"add", {20, 19}},
    {"edit", {21, 21}},
    {"delete", {20, 19}},
    {"arrow-down", {20, 18}},
    {"write-code", {30, 35}},
    {"write-code-hover", {30, 35}},
    {"help", {30, 35}},
    {"help-hover", {30, 35}},
    {"save-scheme", {32, 24}},
    {"load-scheme", {26, 28}},
    {"live-test", {28, 28}},
    {"banner-0", {468, 60}},
    {"banner-1", {468, 60}},
    {"banner-2", {468, 60}},
    {"banner-3", {468, 60}},
    {"banner-4", {468, 60}},
    {"credit", {88, 31}},
    {"credit-hover", {88, 31}},
    {"email", {32, 32}},
    {"email-hover", {28, 21}},
    {"colour-background", {202, 75}},
    {"websafe", {25, 25}},
    {"clipboard", {25, 25}},
    {"colour-dialog", {25, 25}},
    {"screen-pick", {25, 25}},
    {"zelkor", {128, 128}},
};

QString source(const char *name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(name));
}
} // namespace

// Every picture the windows show is one of ours, drawn at the size it is shown (never stretched).
TEST(Artwork, EveryWindowPictureIsOursAtItsSize)
{
    for (const Picture &picture : WindowPictures) {
        SCOPED_TRACE(picture.name);
        QSvgRenderer renderer(source(picture.name));
        ASSERT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.defaultSize(), picture.size);
        EXPECT_NE(Artwork::picture(picture.name, picture.size).toImage(),
                  Artwork::picture("no such picture", picture.size).toImage());
    }
}

// The pictures drawn ahead are shown from the program's data where it lies, never copied.
TEST(Artwork, PicturesDrawnAheadAreNotCopied)
{
    const QImage banner = Artwork::picture("banner-0", {468, 60}).toImage();
    EXPECT_EQ(banner.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(banner.constBits(), QResource(":/rendered/banner-0-468x60@1x.argb").data() + 4);
}

// The window's background, kept as runs of pixels drawn ahead at 1x and 2x, gives the SVG's
// pixels, opaque, so that it is shown as it is, not blended.
TEST(Artwork, BackgroundRunsGiveTheSvgsPixels)
{
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QSize size(566, 409);
        ASSERT_TRUE(
            QResource(QStringLiteral(":/rendered/main-background-566x409@%1x.runs").arg(ratio)).isValid());
        const PictureRuns runs = Artwork::runs("main-background", size, ratio);
        ASSERT_EQ(runs.size(), size * ratio);
        EXPECT_TRUE(runs.opaque());
        QImage expected(size * ratio, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        QSvgRenderer(source("main-background")).render(&painter);
        painter.end();
        EXPECT_EQ(runs.pixels(QRect(QPoint(0, 0), size * ratio)).convertToFormat(expected.format()),
                  expected);
    }
}

// The previews the program ships as files are shown from the pixels the build decoded, which are
// the decoder's own; any other file, of the same size too, is left for the decoder, unread.
TEST(Artwork, ShippedPreviewsAreKnownByTheirBytes)
{
    for (const char *name : {"jsicon.jpg", "notfound.jpg"}) {
        SCOPED_TRACE(name);
        QFile shipped(TestFolders::binaryDir() + "/" + name);
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        const QPixmap known = Artwork::shippedPicture(shipped);
        ASSERT_FALSE(known.isNull());
        EXPECT_EQ(known.toImage(), QImageReader(shipped.fileName()).read());

        QByteArray bytes = shipped.readAll();
        ASSERT_FALSE(bytes.isEmpty());
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 1);
        QBuffer changed(&bytes);
        ASSERT_TRUE(changed.open(QIODevice::ReadOnly));
        EXPECT_TRUE(Artwork::shippedPicture(changed).isNull());
        EXPECT_EQ(changed.pos(), 0);
    }
    QByteArray other("GIF89a");
    QBuffer small(&other);
    ASSERT_TRUE(small.open(QIODevice::ReadOnly));
    EXPECT_TRUE(Artwork::shippedPicture(small).isNull());
}

// The background paints every piece the controls above leave open with its own pixels.
TEST(Artwork, BackgroundPaintsWhatTheControlsLeaveOpen)
{
    QWidget window;
    window.setFixedSize(566, 409);
    auto *background = new BackgroundPicture(&window, Artwork::runs("main-background", window.size()), 1.0);
    background->setGeometry(window.rect());
    for (const QRect &control : {QRect(10, 10, 100, 20), QRect(300, 200, 1, 150), QRect(0, 400, 566, 9)}) {
        auto *cover = new QWidget(&window);
        cover->setAutoFillBackground(true);
        cover->setGeometry(control);
    }
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected = Artwork::runs("main-background", window.size()).pixels(window.rect());
    QPainter painter(&expected);
    for (QWidget *cover : window.findChildren<QWidget *>())
        if (cover != background)
            painter.fillRect(cover->geometry(), cover->palette().window());
    painter.end();
    EXPECT_EQ(shown, expected);
}

// The pictures that no window shows as it opens are packed, and come out as the SVG draws them.
TEST(Artwork, PackedPicturesComeOutWhole)
{
    const QResource packed(":/rendered/banner-2-468x60@1x.argb");
    ASSERT_TRUE(packed.isValid());
    EXPECT_NE(packed.compressionAlgorithm(), QResource::NoCompression);
    QImage expected(468, 60, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    QSvgRenderer(source("banner-2")).render(&painter);
    painter.end();
    EXPECT_EQ(Artwork::picture("banner-2", {468, 60}).toImage(), expected);
}

// A size that is not drawn ahead is drawn from the SVG on the spot, at the screen's ratio.
TEST(Artwork, OtherSizesAreDrawnFromTheSvg)
{
    const QPixmap large = Artwork::picture("add", {40, 38}, 1.5);
    EXPECT_EQ(large.size(), QSize(60, 57));
    EXPECT_EQ(large.devicePixelRatio(), 1.5);
    QSvgRenderer renderer(source("add"));
    QImage expected(60, 57, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    renderer.render(&painter);
    painter.end();
    EXPECT_EQ(large.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
}

// The program's icon has the sizes a window manager asks for ready, so no SVG is drawn at start.
TEST(Artwork, ProgramIconIsDrawnAhead)
{
    const QIcon icon = Artwork::programIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
    EXPECT_EQ(icon.pixmap(128).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              Artwork::picture("zelkor", {128, 128}).toImage());
}

// The sponsor's banner carries the sponsor's name from the build settings.
TEST(Artwork, SponsorBannerNamesTheSponsor)
{
    QFile banner(source("banner-1"));
    ASSERT_TRUE(banner.open(QIODevice::ReadOnly));
    EXPECT_TRUE(banner.readAll().contains(QByteArray(BuildSettings::SponsorName)));
}

// The default preview and the fallback are JPEG files in the program's folder.
TEST(Artwork, PreviewPicturesAreJpegFilesInAppFolder)
{
    for (const char *name : {"jsicon.jpg", "notfound.jpg"}) {
        SCOPED_TRACE(name);
        QImageReader reader(TestFolders::binaryDir() + "/" + name);
        EXPECT_EQ(reader.format(), "jpeg");
        EXPECT_EQ(reader.size(), QSize(120, 90));
    }
}

// On a screen at twice the pixel density the windows' pictures have twice the pixels, so they
// stay sharp. The check runs in a child process whose screen is scaled by 2.
TEST(PicturesAtScreenScale, WindowPicturesHaveTheScreensPixelRatio)
{
    if (qEnvironmentVariable("QT_SCALE_FACTOR") != "2") {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_SCALE_FACTOR", "2");
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=PicturesAtScreenScale.WindowPicturesHaveTheScreensPixelRatio"});
        ASSERT_TRUE(child.waitForFinished(60000));
        EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
        return;
    }
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    ScriptedDesktopServices services;
    MainWindow mainWindow(services, TestFolders::binaryDir() + "/");
    // Each banner's picture is made at its first turn.
    for (int turn = 1; turn < OutsideLinks::BannerCount; ++turn)
        tick(mainWindow.findChild<QTimer *>("Next_Banner"));
    KeptColour destination;
    ColourWindow colourWindow(destination, services);
    int pictures = 0;
    for (QWidget *window : std::initializer_list<QWidget *>{&mainWindow, &colourWindow}) {
        for (QLabel *label : window->findChildren<QLabel *>()) {
            // The preview shows the user's own picture file, pixel for pixel.
            if (label->pixmap().isNull() || qobject_cast<PreviewBox *>(label))
                continue;
            SCOPED_TRACE(label->objectName().toStdString());
            EXPECT_EQ(label->pixmap().devicePixelRatio(), 2.0);
            EXPECT_EQ(label->pixmap().deviceIndependentSize().toSize(), label->size());
            ++pictures;
        }
        for (BackgroundPicture *background : window->findChildren<BackgroundPicture *>()) {
            const QPixmap shown = background->grab();
            EXPECT_EQ(shown.devicePixelRatio(), 2.0);
            EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_RGB32),
                      Artwork::runs("main-background", background->size(), 2.0)
                          .pixels(QRect(QPoint(0, 0), shown.size())));
            ++pictures;
        }
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (button->icon().isNull())
                continue;
            SCOPED_TRACE(button->objectName().toStdString());
            const QList<QSize> sizes = button->icon().availableSizes();
            EXPECT_TRUE(sizes.contains(button->iconSize() * 2)) << sizes.value(0).width();
            ++pictures;
        }
    }
    EXPECT_GE(pictures, 22 + 5); // the main window's, the colour window's
}

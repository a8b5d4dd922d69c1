#include "data/Artwork.h"
#include "BuildSettings.h"
#include "colour/Frmmain.h"
#include "editor/JSRoll.h"
#include "tests/support/KeptColour.h"
#include "tests/support/ScriptedDesktopServices.h"
#include "tests/support/TestFolders.h"
#include "widgets/PreviewBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QProcess>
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
    JSRoll mainWindow(services, TestFolders::binaryDir() + "/");
    KeptColour destination;
    Frmmain colourWindow(destination, services);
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

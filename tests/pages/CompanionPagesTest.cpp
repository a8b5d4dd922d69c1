#include "editor/MainWindow.h"
#include "pages/FramesetPages.h"
#include "tests/support/FindControl.h"
#include "tests/support/ScriptedDesktopServices.h"
#include "tests/support/TestFolders.h"
#include "widgets/ClickablePicture.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QString TwoFrames = QStringLiteral("Frm_Frames(0)");
const QString FourFrames = QStringLiteral("Frm_Frames(2)");
} // namespace

// Companion pages that exist hold the user's own content: normal runs keep them and create only
// the missing ones, live tests name them and write none; a smaller layout later deletes none.
TEST(CompanionPagesTest, ExistingOnesAreKept)
{
    QTemporaryDir dir;
    CurrentDirectoryGuard guard(dir.path());
    ScriptedDesktopServices services;
    MainWindow window(services, TestFolders::binaryDir() + "/");
    writeFile(dir.filePath("main.htm"), "my main page");
    writeFile(dir.filePath("banner.htm"), "my banner");

    findControl<QPushButton>(&window, FourFrames)->click();
    // The button names no picture of the folder: the runs go on past its findings.
    services.answerEveryFindings({FindingsAnswer::Choice::WriteAnyway});
    QTest::mouseClick(findControl<ClickablePicture>(&window, "Btn_WriteCode"), Qt::LeftButton);
    EXPECT_EQ(readAll(dir.filePath("main.htm")), "my main page");
    EXPECT_EQ(readAll(dir.filePath("banner.htm")), "my banner");
    EXPECT_EQ(readAll(dir.filePath("bottom.htm")), bottomPage().bytes());
    EXPECT_TRUE(readAll(dir.filePath("index.htm")).contains("<frameset rows=\"64,*,64\">"));

    writeFile(dir.filePath("bottom.htm"), "my bottom");
    const QByteArray index = readAll(dir.filePath("index.htm"));
    QTest::mouseClick(findControl<ClickablePicture>(&window, "Img_Clipboard"), Qt::LeftButton);
    // The scratch pages are the same pages under scratch names.
    EXPECT_EQ(readAll(dir.filePath("~index.htm")),
              QByteArray(index).replace("\"contents.htm\"", "\"~contents.htm\""));
    EXPECT_EQ(readAll(dir.filePath("~contents.htm")), readAll(dir.filePath("contents.htm")));
    EXPECT_EQ(readAll(dir.filePath("index.htm")), index);
    EXPECT_EQ(readAll(dir.filePath("main.htm")), "my main page");
    EXPECT_EQ(readAll(dir.filePath("banner.htm")), "my banner");
    EXPECT_EQ(readAll(dir.filePath("bottom.htm")), "my bottom");

    QFile::remove(dir.filePath("main.htm"));
    findControl<QPushButton>(&window, TwoFrames)->click();
    services.answerMessage(MessageAnswer::Yes);
    QTest::mouseClick(findControl<ClickablePicture>(&window, "Btn_WriteCode"), Qt::LeftButton);
    EXPECT_EQ(readAll(dir.filePath("main.htm")), mainPage().bytes());
    EXPECT_EQ(readAll(dir.filePath("banner.htm")), "my banner");
    EXPECT_EQ(readAll(dir.filePath("bottom.htm")), "my bottom");
}

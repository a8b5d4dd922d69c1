#include "cli/DrawnPictures.h"
#include "tests/support/PrintQString.h"
#include "tests/support/TestFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

// Before pages are written, the pictures that are missing or out of date are drawn and the document
// read again; when all are current nothing is drawn and the document stays as it is.
TEST(DrawnPictures, MissingAndOutOfDatePicturesAreDrawnFirst)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("menu.zelkor");
    ASSERT_TRUE(QFile::copy(TestFolders::fixture("look/fixtures/two-buttons.zelkor"), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    MenuFile file = *readMenuFile(path).file;
    EXPECT_EQ(drawPicturesFirst(path, folder.path(), file), std::nullopt);
    EXPECT_EQ(file.menu.table.value(1, ButtonField::Normal_Button), "buttons/contact-us.png");
    EXPECT_TRUE(QFile::exists(folder.filePath("buttons/contact-us-hi@2x.png")));
    EXPECT_TRUE(file.menu.table.value(0, ButtonField::Normal_Button).isEmpty()) << "no look, no pictures";

    const QDateTime written = QFileInfo(path).lastModified();
    QFile document(path);
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    const QByteArray text = document.readAll();
    document.close();
    EXPECT_EQ(drawPicturesFirst(path, folder.path(), file), std::nullopt);
    EXPECT_EQ(QFileInfo(path).lastModified(), written) << "nothing to draw";

    ASSERT_TRUE(write(path, QByteArray(text).replace("label = \"Contact us\"", "label = \"Write to us\"")));
    file = *readMenuFile(path).file;
    EXPECT_EQ(drawPicturesFirst(path, folder.path(), file), std::nullopt);
    EXPECT_EQ(file.menu.table.value(1, ButtonField::Normal_Button), "buttons/write-to-us.png");
    EXPECT_TRUE(QFile::exists(folder.filePath("buttons/write-to-us@2x.png")));
}

// The looks' warnings come at their lines; a menu that draws nothing has none to give.
TEST(DrawnPictures, LookWarningsAtTheirLines)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("menu.zelkor");
    ASSERT_TRUE(write(path, "format = 1\n\n[look]\nwidth = 50\n\n[[button]]\nname = \"Products\"\n"));
    const QStringList lines = lookWarningLines(path, readMenuFile(path).file->menu);
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith(path + ":7: warning: button \"Products\": the label")) << lines[0].toStdString();

    ASSERT_TRUE(write(path, "format = 1\n\n[[button]]\nname = \"Products\"\n"));
    EXPECT_TRUE(lookWarningLines(path, readMenuFile(path).file->menu).isEmpty());
}

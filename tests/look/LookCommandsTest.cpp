// `zelkor generate` and `zelkor check` on a menu document whose buttons are drawn.
#include "scheme/MenuFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PrintQString.h"
#include "tests/support/RunZelkor.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
class LookCommands : public ::testing::Test
{
protected:
    void write(const QByteArray &text)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    QString path() const { return folder.filePath("menu.zelkor"); }

    QTemporaryDir folder;
};
} // namespace

// generate draws the missing pictures first and the pages name them; a label changed in the
// document is drawn anew under its new name at the next run, and the old pages are replaced.
TEST_F(LookCommands, GenerateDrawsMissingAndOutOfDatePicturesFirst)
{
    ASSERT_TRUE(QFile::copy(TestFolders::fixture("look/fixtures/two-buttons.zelkor"), path()));
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    const ZelkorOutcome run = runZelkor({"generate", "menu.zelkor"}, folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(folder.filePath("buttons/contact-us-over@2x.png")));
    EXPECT_TRUE(readAll(folder.filePath("index.htm")).contains("buttons/contact-us-over.png"));
    EXPECT_EQ(readMenuFile(path()).file->menu.table.value(1, ButtonField::Normal_Button), "buttons/contact-us.png");

    write(readAll(path()).replace("label = \"Contact us\"", "label = \"Write to us\""));
    const ZelkorOutcome again = runZelkor({"generate", "--force", "menu.zelkor"}, folder.path());
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(QFile::exists(folder.filePath("buttons/write-to-us@2x.png")));
    EXPECT_TRUE(readAll(folder.filePath("index.htm")).contains("buttons/write-to-us.png"));
}

// check tells the looks' faults among its warnings, at the button's line, and counts them: a
// label wider than the fixed width, text too faint on its fill, a font that is not installed.
TEST_F(LookCommands, CheckTellsTheLooksWarnings)
{
    const struct {
        const char *look;
        const char *warning; // none: the look draws well
    } cases[] = {
        {"font-size = 14\n", nullptr},
        {"width = 40\n", "the label \"Products\" needs"},
        {"text-colour = \"#777777\"\nfill-colours = [\"#888888\"]\n", "text and fill of the normal picture reach"},
        {"font = [\"No Such Font Family Zz\"]\n", "the font \"No Such Font Family Zz\" is not installed"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.look);
        write(QByteArray("format = 1\n\n[page]\ntitle = \"Shop\"\n\n[look]\n") + row.look +
              "\n[[button]]\nname = \"Products\"\nlink = \"https://example.com/\"\n");
        ASSERT_EQ(runZelkor({"pictures", "menu.zelkor"}, folder.path()).exitCode, 0);
        const ZelkorOutcome run = runZelkor({"check", "menu.zelkor"}, folder.path());
        EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
        const ZelkorOutcome strict = runZelkor({"check", "--strict", "menu.zelkor"}, folder.path());
        if (!row.warning) {
            EXPECT_TRUE(run.out.startsWith("0 errors, 0 warnings;")) << run.out.toStdString();
            EXPECT_EQ(strict.exitCode, 0);
            continue;
        }
        // At the button's name, in the document as the pictures' run wrote it.
        EXPECT_TRUE(run.out.contains(QRegularExpression("^menu\\.zelkor:[0-9]+: warning: button \"Products\": " +
                                                        QRegularExpression::escape(row.warning))))
            << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QRegularExpression("\\n0 errors, [1-9] warnings?; the page preloads")))
            << run.out.toStdString();
        EXPECT_EQ(strict.exitCode, 1);
    }
}

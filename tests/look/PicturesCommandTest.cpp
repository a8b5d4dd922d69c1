/*
 * Runs the pictures command in a temporary folder and checks its exit code, its output, the files
 * it leaves and the menu document read back from disk. The fixture copies in a document with two
 * buttons, which some tests overwrite with their own before the run. outOfDateButtons is then
 * asked directly whether the document and the pictures agree.
 */
#include "scheme/MenuFile.h"
#include "look/MenuLooks.h"
#include "tests/support/PrintQString.h"
#include "tests/support/RunZelkor.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// GoogleTest makes a new fixture object for each test, so no test sees the pictures or the changed
// document of another.
class PicturesCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test's body from running on a missing document.
        ASSERT_TRUE(QFile::copy(TestFolders::fixture("look/fixtures/two-buttons.zelkor"), path()));
        // QFile::copy takes over the permissions of its source, so a copy of a read-only fixture
        // could not be written by the command.
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    }
    QString path() const { return folder.filePath("menu.zelkor"); }
    // Reads the file again at each call, so a menu taken after a run shows what the command wrote.
    MenuDescription menu() const { return readMenuFile(path()).file->menu; }

    QTemporaryDir folder;
};
} // namespace

// The pictures of the buttons with a look are drawn into buttons/, the document gets their
// fields, sizes and fingerprints, and a second run changes no byte.
TEST_F(PicturesCommand, DrawsTheButtonsWithALookAndFillsTheirFields)
{
    const ZelkorOutcome run = runZelkor({"pictures", "menu.zelkor"}, folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Four states, normal, over, click and highlight, each at scale 1 and 2, make 8 pictures for
    // the one button with a look.
    EXPECT_EQ(run.out, "Drew 8 pictures of 1 buttons into " + folder.filePath("buttons") + "\n");
    const MenuDescription drawn = menu();
    EXPECT_TRUE(drawn.table.entry(0).fingerprint.isEmpty()) << "Home has no look and keeps its fields";
    EXPECT_TRUE(drawn.table.value(0, ButtonField::Normal_Button).isEmpty());
    const ButtonEntry contact = drawn.table.entry(1);
    EXPECT_EQ(contact[ButtonField::Normal_Button], "buttons/contact-us.png");
    EXPECT_EQ(contact[ButtonField::HighLight], "buttons/contact-us-hi.png");
    const QImage normal(folder.filePath("buttons/contact-us.png"));
    // The fields carry the size of the scale 1 picture; the @2x file has twice as many pixels each
    // way.
    EXPECT_EQ(contact[ButtonField::Img_Width], QString::number(normal.width()));
    EXPECT_EQ(contact[ButtonField::Img_Height], QString::number(normal.height()));
    EXPECT_EQ(QImage(folder.filePath("buttons/contact-us-click@2x.png")).size(), normal.size() * 2);
    EXPECT_EQ(contact.fingerprint.size(), 16);
    EXPECT_TRUE(outOfDateButtons(drawn, folder.path(), folder.path()).isEmpty());

    const auto before = TestFolders::filesIn(folder.filePath("buttons"));
    ASSERT_EQ(runZelkor({"pictures", "menu.zelkor"}, folder.path()).exitCode, 0);
    EXPECT_EQ(TestFolders::filesIn(folder.filePath("buttons")), before);
}

// --look gives the menu a preset's look, so every button is drawn; --dir puts the pictures in
// another pages' folder, and the fields name them from there.
TEST_F(PicturesCommand, PresetLookAndOtherFolder)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("site"));
    const ZelkorOutcome run = runZelkor({"pictures", "--look", "Tab (top)", "--dir", "site", "menu.zelkor"}, folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const MenuDescription drawn = menu();
    // The preset's look is written into the document itself, not only used for this run.
    EXPECT_TRUE(drawn.look.startsWith("[look]\nshape = \"tab\"\n")) << drawn.look.toStdString();
    EXPECT_EQ(drawn.table.value(0, ButtonField::Normal_Button), "buttons/home.png");
    EXPECT_TRUE(QFile::exists(folder.filePath("site/buttons/home-over@2x.png")));
    // The pictures lie under site while the document stays in the folder above, so the two folders
    // differ here.
    EXPECT_TRUE(outOfDateButtons(drawn, folder.filePath("site"), folder.path()).isEmpty());

    // The new label is set in memory only. The entry keeps the fingerprint made for "Home", which
    // no longer fits, so button 0 is out of date.
    MenuDescription relabelled = drawn;
    ButtonEntry home = relabelled.table.entry(0);
    home.label = "Start";
    relabelled.table.setEntry(0, home);
    EXPECT_EQ(outOfDateButtons(relabelled, folder.filePath("site"), folder.path()), QList<int>{0});
    // Asks about drawn, whose labels are unchanged, so the missing file alone counts: one lost @2x
    // picture is enough to put button 1 out of date.
    QFile::remove(folder.filePath("site/buttons/contact-us-hi@2x.png"));
    EXPECT_EQ(outOfDateButtons(drawn, folder.filePath("site"), folder.path()), QList<int>{1});
}

// What it refuses: a scheme, an unknown preset, a menu without any look; --help lists the presets.
TEST_F(PicturesCommand, RefusesWhatItCannotDraw)
{
    // The scheme is left empty: it only has to exist under its ending for the refusal to be
    // tested.
    QFile scheme(folder.filePath("menu.zlk"));
    ASSERT_TRUE(scheme.open(QIODevice::WriteOnly));
    scheme.close();
    const struct {
        QStringList arguments;
        int exitCode;
        const char *says;
    } rows[] = {
        {{"pictures", "menu.zlk"}, 2, "is a scheme, which holds no look"},
        {{"pictures", "--look", "sparkly", "menu.zelkor"}, 2, "no preset called sparkly; there are:\n  flat"},
        {{"pictures"}, 2, "name one menu document"},
    };
    for (const auto &row : rows) {
        const ZelkorOutcome run = runZelkor(row.arguments, folder.path());
        EXPECT_EQ(run.exitCode, row.exitCode) << row.says;
        EXPECT_TRUE(run.err.contains(row.says)) << run.err.toStdString();
    }
    const ZelkorOutcome help = runZelkor({"pictures", "--help"}, folder.path());
    EXPECT_EQ(help.exitCode, 0);
    for (const char *preset : {"Flat", "Pill", "Glossy", "Outline", "Tab (top)", "Tab (left)", "Classic bevel",
                               "High contrast"})
        EXPECT_TRUE(help.out.contains(preset)) << preset;

    QFile plain(path());
    // Opening with WriteOnly empties the copied document, so no look from the fixture remains.
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("format = 1\n[[button]]\nname = \"A\"\n");
    // Closing writes out the buffered text before the command reads the file.
    plain.close();
    const ZelkorOutcome bare = runZelkor({"pictures", "menu.zelkor"}, folder.path());
    EXPECT_EQ(bare.exitCode, 2);
    EXPECT_TRUE(bare.err.contains("has no [look]")) << bare.err.toStdString();
}

// --check draws nothing and says at the button's line what would show badly.
TEST_F(PicturesCommand, CheckSaysWhatWouldShowBadly)
{
    QFile document(path());
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.write("format = 1\n\n[look]\nwidth = 100\n\n[[button]]\nname = \"Home\"\n\n[[button]]\nname = \"Frequently asked\"\n");
    document.close();
    const ZelkorOutcome run = runZelkor({"pictures", "--check", "menu.zelkor"}, folder.path());
    // A warning is no failure: the exit code stays 0 and the text goes to the normal output.
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("menu.zelkor:10: warning: button \"Frequently asked\": the label")) << run.out.toStdString();
    // One line end means one warning, so "Home" fits into the 100 pixels.
    EXPECT_EQ(run.out.count(QLatin1Char(0x0a)), 1) << run.out.toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath("buttons")));
}

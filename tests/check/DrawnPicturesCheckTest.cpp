#include "tests/support/PrintQString.h"
#include "tests/support/RunZelkor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// A look whose every state passes the contrast check.
const char ReadableLook[] = "text-colour = \"#FFFFFF\"\nfill-colours = [\"#1D4F91\"]\n";

QByteArray documentOf(const QByteArray &rest)
{
    return "format = 1\n\n[page]\ntitle = \"Shop\"\n\n" + rest;
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The buttons' pictures, drawn by `zelkor pictures`, which fills their fields.
const char *const Drawn[] = {"buttons/home.png", "buttons/home-over.png", "buttons/home-click.png",
                             "buttons/home-hi.png"};
} // namespace

// `zelkor check` before the first generate: a button whose pictures its look draws is not told
// missing, empty or without a size, whatever its fields name, and its link is still checked; a
// button without a look beside it is checked as before. Lines 1 to 5 are the page's.
TEST(DrawnPicturesCheck, PicturesALookDrawsFirstAreNotMissing)
{
    const QByteArray homeLink = "[[button]]\nname = \"Home\"\nlink = \"page.htm\"\n";
    const struct {
        const char *title;
        QByteArray document;
        bool drawnBefore;    // `zelkor pictures` ran before the check
        const char *removed; // a drawn picture taken away after it
        QStringList lines;   // every line, the summary last up to its preloads
        int exitCode;
    } rows[] = {
        {"a menu look, no pictures named",
         "[look]\n" + QByteArray(ReadableLook) + "\n" + homeLink,
         false,
         nullptr,
         {"0 errors, 0 warnings; the page preloads 0 pictures"},
         0},
        {"fields naming the look's pictures, none drawn yet",
         "[look]\n" + QByteArray(ReadableLook) + "\n" + homeLink +
             "normal = \"buttons/home.png\"\nover = \"buttons/home-over.png\"\nclick = \"buttons/home-click.png\"\n"
             "highlight = \"buttons/home-hi.png\"\nwidth = 88\nheight = 31\n",
         false,
         nullptr,
         {"0 errors, 0 warnings; the page preloads 0 pictures"},
         0},
        {"a button look beside a button without",
         homeLink + "\n[[button]]\nname = \"News\"\nlink = \"page.htm\"\n\n[button.look]\n" + ReadableLook,
         false,
         nullptr,
         {R"(menu.zelkor:6: error: button "Home": the normal picture is empty: the page shows a broken picture)",
          R"(menu.zelkor:6: error: button "Home": the mouse-over picture is empty: the page shows a broken picture)",
          R"(menu.zelkor:6: error: button "Home": the on-click picture is empty: the page shows a broken picture)",
          R"(menu.zelkor:6: error: button "Home": the highlight picture is empty: the page shows a broken picture)",
          R"(menu.zelkor:6: error: button "Home": the width "" is not a positive whole number)",
          R"(menu.zelkor:6: error: button "Home": the height "" is not a positive whole number)",
          "6 errors, 0 warnings; the page preloads 0 pictures"},
         1},
        {"a drawn button whose link names no page",
         "[look]\n" + QByteArray(ReadableLook) + "\n[[button]]\nname = \"Home\"\nlink = \"nowhere.htm\"\n",
         false,
         nullptr,
         {R"(menu.zelkor:12: warning: button "Home": the link "nowhere.htm" names a page that does not exist)",
          "0 errors, 1 warning; the page preloads 0 pictures"},
         0},
        {"a sub-button under a drawn parent",
         "[look]\n" + QByteArray(ReadableLook) + "\n" + homeLink +
             "\n[[button.sub]]\nname = \"Team\"\nlink = \"page.htm\"\n",
         false,
         nullptr,
         {"0 errors, 0 warnings; the page preloads 0 pictures"},
         0},
        {"pictures drawn and current",
         "[look]\n" + QByteArray(ReadableLook) + "\n" + homeLink,
         true,
         nullptr,
         {"0 errors, 0 warnings; the page preloads 4 pictures"},
         0},
        {"a drawn picture taken away, drawn again first",
         "[look]\n" + QByteArray(ReadableLook) + "\n" + homeLink,
         true,
         "buttons/home-over.png",
         {"0 errors, 0 warnings; the page preloads 0 pictures"},
         0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.title);
        QTemporaryDir dir;
        ASSERT_TRUE(write(dir.filePath("page.htm"), "<html></html>\n"));
        ASSERT_TRUE(write(dir.filePath("menu.zelkor"), documentOf(row.document)));
        if (row.drawnBefore) {
            const ZelkorOutcome drawn = runZelkor({"pictures", "menu.zelkor"}, dir.path());
            ASSERT_EQ(drawn.exitCode, 0) << drawn.err.toStdString();
            for (const char *picture : Drawn)
                ASSERT_TRUE(QFile::exists(dir.filePath(picture))) << picture;
        }
        if (row.removed)
            ASSERT_TRUE(QFile::remove(dir.filePath(row.removed)));

        const ZelkorOutcome outcome = runZelkor({"check", "menu.zelkor"}, dir.path());
        QStringList lines = outcome.out.split('\n', Qt::SkipEmptyParts);
        // The summary's weights follow the fonts that drew the pictures.
        if (!lines.isEmpty() && lines.last().startsWith(row.lines.last()))
            lines.last() = row.lines.last();
        EXPECT_EQ(lines, row.lines) << outcome.out.toStdString();
        EXPECT_EQ(outcome.err, "");
        EXPECT_EQ(outcome.exitCode, row.exitCode);
    }
}

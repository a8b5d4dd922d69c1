#include "tests/architecture/FolderRules.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

namespace {
enum Level {
    Model,
    BelowSubsystems,
    Subsystem,
    PageCheck,
    CommandLines,
    LiveTest,
    MainWindow,
    Program,
    Check
};

// Each folder's level: the model at the bottom, then what the subsystems build on, the
// subsystems, the check of the pages, the command lines over both, the live test (whose preview
// takes a command line), the main window, and the programs and build tools that take pictures of
// the windows.
const QList<FolderLevel> Levels = {
    {"model", Model},
    {"files", BelowSubsystems},
    {"desktop", BelowSubsystems},
    {"widgets", BelowSubsystems},
    {"data", BelowSubsystems},
    {"look", BelowSubsystems},
    {"tools/gif", BelowSubsystems},
    {"scheme", Subsystem},
    {"document", Subsystem},
    {"pages", Subsystem},
    {"check", PageCheck},
    {"cli", CommandLines},
    {"live", LiveTest},
    {"colour", Subsystem},
    {"pong", Subsystem},
    {"shell", Subsystem},
    {"editor", MainWindow},
    {"app", Program},
    {"data/render", Program},
    {"data/screenshots", Program},
    {"shell/help-pictures", Program},
    {"tests", Check},
    {"bench", Check},
};

const QList<FolderLevel> SmallLevels = {{"low", 0}, {"mid", 1}, {"mid2", 1}, {"top", 2}, {"top/tool", 3}};
} // namespace

// The rule finds an include of a folder above, a folder without a level and a loop of folders, and
// lets pass what includes downwards, sideways or itself.
TEST(FolderLevels, RuleFindsEachKindOfFault)
{
    const struct {
        const char *name;
        QList<Include> includes;
        QStringList faults;
    } rows[] = {
        {"downwards, sideways and within",
         {{"top/a.cpp", "mid/b.h"},
          {"mid/b.cpp", "mid2/c.h"},
          {"mid/b.cpp", "mid/b.h"},
          {"top/tool/t.cpp", "top/a.h"}},
         {}},
        {"upwards",
         {{"mid/b.cpp", "top/a.h"}},
         {"mid/b.cpp includes top/a.h: top (level 2) stands above mid (level 1)"}},
        {"a subfolder listed apart is above its parent",
         {{"top/a.cpp", "top/tool/t.h"}},
         {"top/a.cpp includes top/tool/t.h: top/tool (level 3) stands above top (level 2)"}},
        {"no level", {{"new/n.cpp", "low/l.h"}}, {"new/n.cpp includes low/l.h: new has no level"}},
        {"a loop",
         {{"mid/b.cpp", "mid2/c.h"}, {"mid2/c.cpp", "mid/b.h"}},
         {"mid, mid2 include each other round a loop: mid/b.cpp includes mid2/c.h; mid2/c.cpp includes "
          "mid/b.h"}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(folderRuleFaults(row.includes, SmallLevels), row.faults) << row.name;
}

// No folder of the tree includes one above it, and no folders include each other round a loop.
TEST(FolderLevels, TreeKeepsTheGraph)
{
    const QList<Include> includes = includesBelow(TestFolders::sourceDir());
    ASSERT_TRUE(includes.contains(Include{"pages/GenerationRun.h", "model/MenuDescription.h"}))
        << "the tree's includes were not read";
    for (const QString &fault : folderRuleFaults(includes, Levels))
        ADD_FAILURE() << fault.toStdString();
}

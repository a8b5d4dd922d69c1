#include "model/AppFolder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The program's folder always ends in exactly one separator, and a root stays itself.
TEST(AppFolder, EndsInOneSeparator)
{
    const struct {
        QString folder;
        QString expected;
    } cases[] = {
        {"/", "/"},
        {"/opt/zelkor", "/opt/zelkor/"},
        {"/opt/zelkor/", "/opt/zelkor/"},
        {"/opt/zelkor//", "/opt/zelkor/"},
        {"/usr/local/share/zelkor", "/usr/local/share/zelkor/"},
    };
    for (const auto &row : cases)
        EXPECT_EQ(AppFolder::withTrailingSeparator(row.folder), row.expected) << row.folder.toStdString();
}

// A build tree keeps the data beside the executable; an installed copy under share/zelkor.
TEST(AppFolder, FindsDataOfBuildTreeAndInstalledCopy)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir(prefix.path()).mkpath("bin"));
    const QString bin = prefix.filePath("bin");
    EXPECT_EQ(AppFolder::forExecutableDir(bin), bin + "/");

    ASSERT_TRUE(QDir(prefix.path()).mkpath("share/zelkor"));
    EXPECT_EQ(AppFolder::forExecutableDir(bin), prefix.filePath("share/zelkor") + "/");
}

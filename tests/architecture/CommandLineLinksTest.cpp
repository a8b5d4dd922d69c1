#include "tests/support/TestFolders.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

// `zelkor` needs QtCore and no other part of Qt, so `zelkor generate` starts without a display
// and as fast as any small Qt program.
TEST(CommandLine, NeedsQtCoreAlone)
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), TestFolders::binaryDir() + "/zelkor"});
    ASSERT_TRUE(readelf.waitForFinished());
    ASSERT_EQ(readelf.exitCode(), 0) << readelf.readAllStandardError().toStdString();

    static const QRegularExpression qtLibrary(QStringLiteral(R"(\(NEEDED\).*\[(libQt6\w+)\.so)"));
    QStringList needed;
    for (const QRegularExpressionMatch &match :
         qtLibrary.globalMatch(QString::fromUtf8(readelf.readAllStandardOutput())))
        needed << match.captured(1);
    EXPECT_EQ(needed.join(u' ').toStdString(), "libQt6Core");
}

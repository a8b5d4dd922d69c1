#include "tests/support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {
QString readDocument(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
} // namespace

// The two help pages the help pictures open lie in the program's folder, are plain HTML
// without script, and everything they name beside them (pictures, style sheet, each other) is
// there too.
TEST(HelpDocuments, ArePresentScriptFreeAndComplete)
{
    const QDir appFolder(TestFolders::binaryDir());
    static const QRegularExpression reference(QStringLiteral("(?:src|href)=\"([^\"#:]+)(?:#[^\"]*)?\""));
    for (const QString page : {"web/index.htm", "help/online-help.htm"}) {
        const QString text = readDocument(appFolder.filePath(page));
        ASSERT_FALSE(text.isEmpty()) << page.toStdString();
        EXPECT_FALSE(text.contains("<script", Qt::CaseInsensitive)) << page.toStdString();
        const QDir folder = QFileInfo(appFolder.filePath(page)).dir();
        int named = 0;
        for (const QRegularExpressionMatch &match : reference.globalMatch(text)) {
            ++named;
            EXPECT_TRUE(QFile::exists(folder.filePath(match.captured(1))))
                << page.toStdString() << " names " << match.captured(1).toStdString();
        }
        EXPECT_GT(named, 1) << page.toStdString();
    }
}

// Every "#part" link of the guide and of the start page leads to a heading of the guide.
TEST(HelpDocuments, GuideLinksLeadToItsParts)
{
    const QDir appFolder(TestFolders::binaryDir());
    const QString guide = readDocument(appFolder.filePath("help/online-help.htm"));
    static const QRegularExpression part(QStringLiteral("id=\"([^\"]+)\""));
    QStringList parts;
    for (const QRegularExpressionMatch &match : part.globalMatch(guide))
        parts << match.captured(1);
    static const QRegularExpression link(QStringLiteral("href=\"(?:[^\"#]*online-help\\.htm)?#([^\"]+)\""));
    for (const QString page : {"web/index.htm", "help/online-help.htm"}) {
        for (const QRegularExpressionMatch &match : link.globalMatch(readDocument(appFolder.filePath(page))))
            EXPECT_TRUE(parts.contains(match.captured(1)))
                << page.toStdString() << " #" << match.captured(1).toStdString();
    }
}

/*
 * Runs the check and generate commands on menu documents and holds their results against those of
 * a scheme with the same menu. SetUp fills a temporary folder with the clean fixture, putDocument
 * writes a description there as menu.zelkor, and runZelkor gets that folder, so bare file names
 * reach both. The scheme runs first in both tests, because its finding or its page is the value
 * expected of the document.
 */
#include "document/MenuDocument.h"
#include "scheme/SchemeFile.h"
#include "tests/check/CheckFixture.h"
#include "tests/support/RunZelkor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Counts lines from 1, as the findings do; 0 means that no line starts this way.
int lineHolding(const QByteArray &text, const QByteArray &start)
{
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (lines[k].startsWith(start))
            return int(k + 1);
    }
    return 0;
}

// A file that can't be opened reads as empty bytes, so two absent files would compare equal:
// assert the exit code of the run that writes them first.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DocumentCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override { cleanFixture().writeInto(dir.path()); }

    QByteArray putDocument(const MenuDescription &menu, const QByteArray &more = {})
    {
        QByteArray text = writeDocument(menu);
        text.replace("\n[page]\n", more + "\n[page]\n");
        QFile file(dir.filePath("menu.zelkor"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return text;
    }

    QTemporaryDir dir;
};
} // namespace

// zelkor check reports a document's findings at their document lines, its unknown keys as
// warnings, and a page without a title of its own.
TEST_F(DocumentCommandsTest, CheckNamesDocumentLines)
{
    CheckFixture fixture = cleanFixture();
    fixture.set(ButtonField::Mouse_Over, "missing.gif");
    fixture.writeInto(dir.path());
    const ZelkorOutcome scheme = runZelkor({"check", "menu.zlk"}, dir.path());
    const QString finding = scheme.out.split('\n').first();
    ASSERT_TRUE(finding.startsWith("menu.zlk:8: error: ")) << scheme.out.toStdString();

    MenuDescription menu = fixture.menu;
    menu.title = "Home page";
    const QByteArray text = putDocument(menu, "mood = \"calm\"\n");
    const ZelkorOutcome document = runZelkor({"check", "menu.zelkor"}, dir.path());
    EXPECT_EQ(document.exitCode, 1);
    const QStringList lines = document.out.split('\n');
    ASSERT_GE(lines.size(), 3) << document.out.toStdString();
    EXPECT_EQ(lines[0], "menu.zelkor:2: warning: unknown key mood: kept as it is");
    EXPECT_EQ(lines[1], QString(finding).replace("menu.zlk:8:", QStringLiteral("menu.zelkor:%1:").arg(lineHolding(text, "over = "))));
    EXPECT_TRUE(lines[2].startsWith("1 error, 1 warning; ")) << lines[2].toStdString();

    putDocument(fixture.menu);
    const ZelkorOutcome untitled = runZelkor({"check", "menu.zelkor"}, dir.path());
    EXPECT_TRUE(untitled.out.contains("menu.zelkor:3: warning: the page has no title of its own (the modern page "
                                      "takes the file's name, \"menu\"): title in [page] names it"))
        << untitled.out.toStdString();
}

// zelkor generate takes a document as it takes a scheme: the same classic page where it holds
// nothing more, and the style and frames it names, which --modern and --frames override.
TEST_F(DocumentCommandsTest, GenerateTakesDocuments)
{
    const CheckFixture fixture = cleanFixture();
    // Refused while the folder zlk doesn't exist: generate doesn't make it, so the folders come
    // before the runs that must succeed.
    ASSERT_EQ(runZelkor({"generate", "--dir", "zlk", "menu.zlk"}, dir.path()).exitCode, 1);
    ASSERT_TRUE(QDir(dir.path()).mkpath("zlk") && QDir(dir.path()).mkpath("doc") && QDir(dir.path()).mkpath("modern"));
    ASSERT_EQ(runZelkor({"generate", "--dir", "zlk", "menu.zlk"}, dir.path()).exitCode, 0);
    putDocument(fixture.menu);
    const ZelkorOutcome same = runZelkor({"generate", "--dir", "doc", "menu.zelkor"}, dir.path());
    ASSERT_EQ(same.exitCode, 0) << same.err.toStdString();
    EXPECT_EQ(readAll(dir.filePath("doc/index.htm")), readAll(dir.filePath("zlk/index.htm")));

    MenuDescription menu = fixture.menu;
    menu.style = PageStyle::Modern;
    menu.layout = FrameLayout::TwoFrames;
    putDocument(menu);
    ASSERT_EQ(runZelkor({"generate", "--dir", "modern", "menu.zelkor"}, dir.path()).exitCode, 0);
    EXPECT_TRUE(readAll(dir.filePath("modern/index.htm")).startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(QFile::exists(dir.filePath("modern/main.htm")));
    // The document still asks for two frames; --frames wins for this run, so index.htm must hold
    // no iframe.
    ASSERT_EQ(runZelkor({"generate", "--force", "--frames", "X", "--dir", "modern", "menu.zelkor"}, dir.path()).exitCode, 0);
    EXPECT_FALSE(readAll(dir.filePath("modern/index.htm")).contains("<iframe"));

    QFile broken(dir.filePath("broken.zelkor"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("format = 1\n[page\n");
    broken.close();
    const ZelkorOutcome refused = runZelkor({"generate", "--dir", "doc", "broken.zelkor"}, dir.path());
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.startsWith("zelkor generate: broken.zelkor:2:")) << refused.err.toStdString();
}

/*
 * Checks the shipped example menu twice: as data, by parsing its scheme and opening the files it
 * names, and as input, by running the real program on it. Both tests find the example through one
 * folder helper. The program works in a temporary copy, so the page it writes never lands in the
 * example itself.
 */
#include "scheme/SchemeFile.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
QString exampleFolder()
{
    // The path is relative to the program's folder, so the examples folder has to sit beside that
    // folder.
    return QDir(TestFolders::binaryDir()).filePath("../examples/menu");
}

std::optional<SchemeContent> exampleScheme()
{
    QFile file(QDir(exampleFolder()).filePath("menu.zlk"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseScheme(file.readAll()).content;
}

// Order of the eight values in a scheme.
enum Value { Normal, MouseOver, OnClick, Highlight, Link, StatusText, Width, Height };
} // namespace

// Every file the example scheme names is there: GIF pictures at the scheme's sizes, each with its
// NAME@2x partner at twice the size, and link pages.
TEST(ExampleMenu, SchemeNamesFilesThatAreThere)
{
    const std::optional<SchemeContent> scheme = exampleScheme();
    ASSERT_TRUE(scheme);
    ASSERT_GE(scheme->buttons.size(), 3);
    const QDir folder(exampleFolder());
    EXPECT_EQ(QImageReader(folder.filePath(scheme->backgroundImage)).format(), "gif");
    for (const SchemeButton &button : scheme->buttons) {
        SCOPED_TRACE(button.name.toStdString());
        // A missing or non-numeric size becomes 0, which no readable picture matches, so it fails
        // below.
        const QSize size(button.values[Width].value_or("").toInt(),
                         button.values[Height].value_or("").toInt());
        for (const Value picture : {Normal, MouseOver, OnClick, Highlight}) {
            QImageReader reader(folder.filePath(button.values[picture].value_or("")));
            EXPECT_EQ(reader.format(), "gif") << reader.fileName().toStdString();
            // A highlight picture may have a size of its own; its partner must still be twice that
            // size.
            if (picture != Highlight)
                EXPECT_EQ(reader.size(), size) << reader.fileName().toStdString();
            const QString name = button.values[picture].value_or("");
            QImageReader partner(folder.filePath(name.chopped(4) + "@2x.gif"));
            EXPECT_EQ(partner.size(), reader.size() * 2) << partner.fileName().toStdString();
        }
        EXPECT_TRUE(folder.exists(button.values[Link].value_or("-")));
        EXPECT_FALSE(button.values[StatusText].value_or("").isEmpty());
    }
}

// `zelkor generate` turns a copy of the example into a menu page beside its pictures.
TEST(ExampleMenu, GenerateWritesTheMenuPage)
{
    QTemporaryDir copy;
    const QDir source(exampleFolder());
    for (const QString &name : source.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(source.filePath(name), copy.filePath(name)));
    QProcess zelkor;
    // The scheme is passed by bare name, so it is found only from this folder.
    zelkor.setWorkingDirectory(copy.path());
    zelkor.start(TestFolders::binaryDir() + "/zelkor", {"generate", "menu.zlk"});
    // False also when the program could not start, so the exit code is read only after a real run.
    ASSERT_TRUE(zelkor.waitForFinished(30000));
    EXPECT_EQ(zelkor.exitCode(), 0) << zelkor.readAllStandardError().toStdString();

    QFile page(copy.filePath("index.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray html = page.readAll();
    for (const char *picture :
         {"home.gif", "pictures-over.gif", "news-click.gif", "home-light.gif", "bg.gif"})
        EXPECT_TRUE(html.contains(picture)) << picture;
}

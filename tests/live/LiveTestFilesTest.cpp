#include "live/LiveTestFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
void writeFile(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("x");
}
} // namespace

// Only regular files inside the served folder, under the prefix, of a page's types and with no
// dot name on the way, are served; every way out of the folder names nothing.
TEST(LiveTestFilesTest, OnlyPagesInsideTheFolder)
{
    QTemporaryDir outer;
    const QString folder = outer.filePath("site");
    ASSERT_TRUE(QDir().mkpath(folder + "/sub/dir.htm"));
    ASSERT_TRUE(QDir().mkpath(folder + "/.git"));
    for (const char *name : {"~index.htm", "page.html", "a.gif", "b.jpg", "c.jpeg", "d.PNG", "e.css", "f.js",
                             "notes.txt", "sub/x.htm", "noext", ".hidden.htm", ".git/config.htm"})
        writeFile(folder + "/" + name);
    writeFile(outer.filePath("secret.htm"));
    ASSERT_TRUE(QFile::link(outer.filePath("secret.htm"), folder + "/out.htm"));
    ASSERT_TRUE(QFile::link(folder + "/page.html", folder + "/in.htm"));
    ASSERT_TRUE(QFile::link(outer.path(), folder + "/up"));
    ASSERT_TRUE(QFile::link(folder + "/.git/config.htm", folder + "/config.htm"));
    ASSERT_TRUE(QFile::link(folder + "/notes.txt", folder + "/notes.gif"));

    const QString p = "0123456789abcdef0123456789abcdef";
    const struct {
        QString path;
        const char *type; // nullptr: nothing served
    } cases[] = {
        {"/" + p + "/~index.htm", "text/html; charset=utf-8"},
        {"/" + p + "/page.html", "text/html; charset=utf-8"},
        {"/" + p + "/a.gif", "image/gif"},
        {"/" + p + "/b.jpg", "image/jpeg"},
        {"/" + p + "/c.jpeg", "image/jpeg"},
        {"/" + p + "/d.PNG", "image/png"},
        {"/" + p + "/e.css", "text/css"},
        {"/" + p + "/f.js", "text/javascript"},
        {"/" + p + "/sub/x.htm", "text/html; charset=utf-8"},
        {"/" + p + "/in.htm", "text/html; charset=utf-8"},
        {"/" + p + "/.hidden.htm", nullptr},
        {"/" + p + "/.git/config.htm", nullptr},
        {"/" + p + "/config.htm", nullptr},
        {"/" + p + "/notes.gif", nullptr},
        {"/" + p + "/notes.txt", nullptr},
        {"/" + p + "/noext", nullptr},
        {"/" + p + "/missing.htm", nullptr},
        {"/" + p + "/sub/dir.htm", nullptr},
        {"/" + p + "/out.htm", nullptr},
        {"/" + p + "/up/secret.htm", nullptr},
        {"/" + p + "/../secret.htm", nullptr},
        {"/" + p + "/sub/../../secret.htm", nullptr},
        {"/" + p + "/./~index.htm", nullptr},
        {"/" + p + "//~index.htm", nullptr},
        {"/" + p + "/" + outer.filePath("secret.htm"), nullptr},
        {"/" + p + "/", nullptr},
        {"/~index.htm", nullptr},
        {"/" + p + "~index.htm", nullptr},
        {"/" + p.left(31) + "/~index.htm", nullptr},
        {"/" + p + "0/~index.htm", nullptr},
        {"/x/" + p + "/~index.htm", nullptr},
        {"", nullptr},
    };
    for (const auto &row : cases) {
        const std::optional<ServedFile> served = servedFile(folder, p, row.path);
        if (!row.type) {
            EXPECT_FALSE(served) << row.path.toStdString();
            continue;
        }
        ASSERT_TRUE(served) << row.path.toStdString();
        EXPECT_EQ(served->contentType, row.type) << row.path.toStdString();
        EXPECT_TRUE(served->path.startsWith(QDir(folder).canonicalPath() + "/"))
            << served->path.toStdString();
    }
    EXPECT_FALSE(servedFile(folder, QString(), "//~index.htm"));
}

// The prefix is 128 bits of hexadecimal, fresh each time.
TEST(LiveTestFilesTest, TokensAreLongAndFresh)
{
    const QString first = unguessableToken();
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(first).hasMatch()) << first.toStdString();
    EXPECT_NE(unguessableToken(), first);
}

// The forwarding page sends the browser on to the address, with a link for one that would not go.
TEST(LiveTestFilesTest, ForwardingPage)
{
    const QUrl address("http://127.0.0.1:4321/0123456789abcdef0123456789abcdef/~index.htm");
    const QString page = QString::fromUtf8(forwardingPageText(address));
    EXPECT_TRUE(
        page.contains(R"(<meta http-equiv="refresh" content="0; url=)" + address.toString() + R"(">)"))
        << page.toStdString();
    EXPECT_TRUE(page.contains(R"(<a href=")" + address.toString() + R"(">)"));
}

// The reload script stands where every page runs it: in the head, before a body or frameset
// that has none (never in a frameset's <noframes> body), else at the end; the page is otherwise
// sent as it is. The page loads it from under the prefix, so that a page under a strict policy
// runs it too.
TEST(LiveTestFilesTest, ReloadScriptGoesWhereThePageRunsIt)
{
    const QString p = "0123456789abcdef0123456789abcdef";
    const QByteArray script = withReloadScript("", p);
    EXPECT_EQ(script, "<script src=\"/" + p.toLatin1() + "/~live.js\"></script>");
    const QByteArray text = reloadScriptText(p);
    EXPECT_TRUE(text.contains("new EventSource(\"/" + p.toLatin1() + "/~events\")")) << text.toStdString();
    EXPECT_TRUE(text.contains("window.top!==window")) << "only the top page follows the stream";
    EXPECT_TRUE(text.contains(NoLongerFollowingLine)) << "a tab told to stop says so";
    EXPECT_FALSE(text.contains("PREFIX") || text.contains("SELF"));

    const struct {
        QByteArray page;
        QByteArray before; // the script goes before this; empty: at the end
    } cases[] = {
        {"<html><head><title>t</title></head><body>x</body></html>", "</head>"},
        {"<HTML><HEAD></HEAD><BODY></BODY></HTML>", "</HEAD>"},
        {"<html><body bgcolor=red>x</body></html>", "<body"},
        {"<html><frameset cols=\"25,*\"><frame src=a.htm><noframes><body>no</body></noframes></frameset>",
         "<frameset"},
        {"plain text", ""},
        {"", ""},
    };
    for (const auto &row : cases) {
        QByteArray expected = row.page;
        expected.insert(row.before.isEmpty() ? row.page.size() : row.page.indexOf(row.before), script);
        EXPECT_EQ(withReloadScript(row.page, p), expected) << row.page.toStdString();
    }
}

// The modern pages of a live test go under the strict policy; a classic page, or a page of the
// user's, does not.
TEST(LiveTestFilesTest, StrictPagesAreTheLiveTestsModernOnes)
{
    const struct {
        const char *name;
        QByteArray page;
        bool strict;
    } cases[] = {
        {"~index.htm", "<!DOCTYPE html>\r\n<html lang=\"en\">", true},
        {"~main.htm", "<!DOCTYPE html>\r\n", true},
        {"~index.htm", "<html>\r\n<!-- Created with -->", false},
        {"main.htm", "<!DOCTYPE html>\r\n", false},
        {"~index.htm", "", false},
    };
    for (const auto &row : cases)
        EXPECT_EQ(isStrictPage(row.name, row.page), row.strict) << row.name << " " << row.page.toStdString();
}

// A page's charset is judged by its first bytes alone, however large it is: a character cut by
// their end counts as whole, a byte no UTF-8 holds within them makes it a page of its own
// encoding, one past them goes unseen.
TEST(LiveTestFilesTest, CharsetJudgedByTheFirstBytes)
{
    QTemporaryDir folder;
    const QByteArray euro = "\xE2\x82\xAC";
    const qsizetype bound = UTF8CheckBytes;
    const struct {
        const char *name;
        QByteArray bytes;
        bool utf8;
    } cases[] = {
        {"cut.htm", QByteArray(bound - 1, 'a') + euro + "b", true},
        {"within.htm", QByteArray(bound - 2, 'a') + "\xE9" + "b", false},
        {"past.htm", QByteArray(bound, 'a') + "\xE9", true},
    };
    const QString prefix = QString(32, 'a');
    for (const auto &row : cases) {
        QFile page(folder.filePath(row.name));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write(row.bytes);
        page.close();
        const std::optional<ServedFile> served =
            servedFile(folder.path(), prefix, "/" + prefix + "/" + row.name);
        ASSERT_TRUE(served) << row.name;
        EXPECT_EQ(served->contentType, row.utf8 ? "text/html; charset=utf-8" : "text/html") << row.name;
    }
}

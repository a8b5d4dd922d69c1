#include "pages/ModernEscaping.h"
#include "pages/PictureFolder.h"

#include <gtest/gtest.h>

// A user's text becomes the URL the browser would make of it, which validates: nothing of
// meaning changes, and writing it again changes nothing more.
TEST(ModernUrlTest, UrlText)
{
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {"", ""},
        {" \t pics/a b.gif \r\n", "pics/a%20b.gif"},
        {"C:\\pics\\over.gif", "C:/pics/over.gif"},
        {"say \"hi\" <b>.gif", "say%20%22hi%22%20%3Cb%3E.gif"},
        {"100%.gif", "100%25.gif"},
        {"%20%zz%4", "%20%25zz%254"},
        {"page.htm?a=1&b=2#top#end", "page.htm?a=1&b=2#top%23end"},
        {"line\nbreak\ttab.gif", "linebreaktab.gif"},
        {"[x]{y}|^`.gif", "%5Bx%5D%7By%7D%7C%5E%60.gif"},
        {"grüße €.gif", "grüße%20€.gif"},
        {QString(QChar(0x85)) + "a.gif", "%C2%85a.gif"},
        {"mailto:me@example.org", "mailto:me@example.org"},
    };
    for (const auto &row : cases) {
        EXPECT_EQ(urlText(row.text), row.expected) << row.text.toStdString();
        EXPECT_EQ(urlText(urlText(row.text)), row.expected) << row.text.toStdString();
    }
    EXPECT_EQ(srcsetUrlText("a,b c.gif"), "a%2Cb%20c.gif");
}

// The 2x mark goes before the file name's suffix, never into a folder's name, a query or a fragment.
TEST(ModernUrlTest, DoubleDensityName)
{
    const struct {
        QString url;
        QString expected;
    } cases[] = {
        {"home.gif", "home@2x.gif"}, {"dir/a.b.gif", "dir/a.b@2x.gif"}, {"dir.v/picture", "dir.v/picture@2x"},
        {".gif", ".gif@2x"},         {"a.gif?v=1.2", "a@2x.gif?v=1.2"}, {"a.gif#x.y", "a@2x.gif#x.y"},
    };
    for (const auto &row : cases)
        EXPECT_EQ(doubleDensityName(row.url), row.expected) << row.url.toStdString();
}

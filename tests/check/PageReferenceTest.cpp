/*
 * Pins how a field's text is sorted into a kind of reference, and how single characters are
 * percent-encoded. A table drives the first test: each row goes through the picture or the link
 * reader, and the kind, the cleaned path and the offending character are compared. The second test
 * calls the encoder directly and shares nothing with the table.
 */
#include "check/PageReference.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

// Field texts read as a browser reads the page's addresses: what is checked, and where it points.
TEST(PageReference, ClassifiesPicturesAndLinks)
{
    // The reader matters because the same character can differ in meaning: "#" makes a picture's
    // name unsafe, but in a link it starts the part that is cut off, so "news.htm#latest" leaves
    // "news.htm".
    enum Kind { Picture, Link };
    // A path is expected only for Local and Unsafe, an unsafe character only for Unsafe. Dots are
    // resolved before a path counts as outside: "./art/../home.gif" ends at "home.gif", while
    // "art/../../my home.gif" climbs one step above the folder. "%20" decodes to a space, but the
    // "%" in "100%.gif" has no two hex digits after it and is itself the unsafe character.
    const struct {
        Kind kind;
        QString text;
        ReferenceKind expected;
        QString path;
        QString unsafe;
    } cases[] = {
        {Picture, "  home.gif ", ReferenceKind::Local, "home.gif", ""},
        {Picture, "./art/../home.gif", ReferenceKind::Local, "home.gif", ""},
        {Picture, R"(art\home.gif)", ReferenceKind::Local, "art/home.gif", ""},
        {Picture, "art//home.gif", ReferenceKind::Local, "art/home.gif", ""},
        {Picture, "art/./home.gif/", ReferenceKind::Local, "art/home.gif", ""},
        {Picture, "Art-2/my_home~1@2x+.gif", ReferenceKind::Local, "Art-2/my_home~1@2x+.gif", ""},
        {Picture, "my%20home.gif", ReferenceKind::Local, "my home.gif", ""},
        {Picture, "", ReferenceKind::Empty, "", ""},
        {Picture, "   ", ReferenceKind::Empty, "", ""},
        {Picture, "https://example.com/home.gif", ReferenceKind::Remote, "", ""},
        {Picture, "//cdn.example.com/home.gif", ReferenceKind::Remote, "", ""},
        {Picture, "data:image/gif;base64,R0lGOD", ReferenceKind::Remote, "", ""},
        {Picture, "file:///home/me/home.gif", ReferenceKind::Absolute, "", ""},
        {Picture, "/pictures/home.gif", ReferenceKind::Absolute, "", ""},
        {Picture, R"(\\server\share\home.gif)", ReferenceKind::Absolute, "", ""},
        {Picture, R"(C:\pictures\home.gif)", ReferenceKind::Drive, "", ""},
        {Picture, "d:home.gif", ReferenceKind::Drive, "", ""},
        {Picture, "../home.gif", ReferenceKind::Outside, "", ""},
        {Picture, "art/../../my home.gif", ReferenceKind::Outside, "", ""},
        {Picture, "home?.gif", ReferenceKind::Unsafe, "home?.gif", "?"},
        {Picture, "home#1.gif", ReferenceKind::Unsafe, "home#1.gif", "#"},
        {Picture, "100%.gif", ReferenceKind::Unsafe, "100%.gif", "%"},
        {Picture, "h\u00F6me.gif", ReferenceKind::Unsafe, "h\u00F6me.gif", "\u00F6"},
        {Picture, "\U0001F600.gif", ReferenceKind::Unsafe, "\U0001F600.gif", "\U0001F600"},
        {Link, "news.htm#latest", ReferenceKind::Local, "news.htm", ""},
        {Link, "search.htm?q=a b", ReferenceKind::Local, "search.htm", ""},
        {Link, "#top", ReferenceKind::SamePage, "", ""},
        {Link, "mailto:me@example.com", ReferenceKind::Remote, "", ""},
        {Link, "javascript:void(0)", ReferenceKind::Remote, "", ""},
        {Link, "news/", ReferenceKind::Local, "news", ""},
        {Link, "my page.htm#top", ReferenceKind::Local, "my page.htm", ""},
        {Picture, "home page.gif", ReferenceKind::Local, "home page.gif", ""},
        {Link, "../site/index.htm", ReferenceKind::Outside, "", ""},
    };
    for (const auto &row : cases) {
        const PageReference reference =
            row.kind == Picture ? pictureReference(row.text) : linkReference(row.text);
        EXPECT_EQ(reference.kind, row.expected) << row.text.toStdString();
        EXPECT_EQ(reference.path, row.path) << row.text.toStdString();
        // The emoji row expects the whole character here, though QString holds it as two UTF-16
        // units; half of the pair would not match.
        EXPECT_EQ(reference.unsafe, row.unsafe) << row.text.toStdString();
    }
}

// A character that needs encoding is shown as its UTF-8 bytes, as a browser sends it.
TEST(PageReference, PercentEncoding)
{
    EXPECT_EQ(percentEncoded(" "), "%20");
    EXPECT_EQ(percentEncoded("%"), "%25");
    EXPECT_EQ(percentEncoded("\u00E9"), "%C3%A9");
    // One character outside the 16-bit range becomes four bytes, so both UTF-16 units must be
    // encoded together.
    EXPECT_EQ(percentEncoded("\U0001F600"), "%F0%9F%98%80");
}

/*
 * Generates the pages of a two-button menu and compares their bytes, in the classic style and then
 * in the modern one. twoButtons makes the menu, a test changes its page settings, and pagesOf or
 * entryPage turns it into pages. The classic test takes its expected bytes from a menu without
 * those settings, while the modern test spells out the lines it wants.
 */
#include "pages/GenerationRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// The second name is Hebrew, so the menu holds texts of both directions. An entry's values run
// normal, over, click, highlight, link, status, width, height.
MenuDescription twoButtons(FrameLayout layout)
{
    MenuDescription menu;
    menu.layout = layout;
    menu.names = {"Home", "\u05e9\u05dc\u05d5\u05dd"};
    menu.table.setEntry(0, ButtonEntry{{"home.gif", "", "", "", "index2.htm", "Go home", "120", "30"}, {}});
    menu.table.setEntry(1, ButtonEntry{{"peace.gif", "", "", "", "peace.htm", "", "120", "30"}, {}});
    return menu;
}

QList<QByteArray> pagesOf(const MenuDescription &menu, PageStyle style)
{
    // One folder serves all calls and lasts until the program ends, so pages from different calls
    // are made against the same path and can be compared byte for byte.
    static const QTemporaryDir folder;
    QList<QByteArray> pages;
    for (const PageFile &page : generatedPages(menu, false, style, folder.path()))
        pages << page.bytes;
    return pages;
}

QByteArray entryPage(const MenuDescription &menu, PageStyle style)
{
    return pagesOf(menu, style).first();
}

QList<QByteArray> linesStarting(const QByteArray &page, const QByteArray &start)
{
    QList<QByteArray> found;
    for (const QByteArray &line : page.split('\n')) {
        // Trimming drops the indent and the carriage return that splitting at the line feed leaves
        // behind, so expected lines need neither.
        if (line.trimmed().startsWith(start))
            found << line.trimmed();
    }
    return found;
}
} // namespace

// The classic pages of every layout are the same bytes with the page's own settings as without,
// but for the title, the document's own and escaped, in the pages that carry one.
TEST(DocumentPages, ClassicPagesChangeOnlyTheirTitle)
{
    for (FrameLayout layout :
         {FrameLayout::NoFrames, FrameLayout::TwoFrames, FrameLayout::ThreeFrames, FrameLayout::FourFrames}) {
        const QList<QByteArray> plain = pagesOf(twoButtons(layout), PageStyle::Classic);
        MenuDescription own = twoButtons(layout);
        own.language = "he";
        own.direction = TextDirection::RightToLeft;
        own.description = "A menu";
        own.fileTitle = "menu";
        // The title isn't set yet: language, direction, description and even the file's name must
        // leave the classic bytes alone.
        EXPECT_EQ(pagesOf(own, PageStyle::Classic), plain) << int(layout);

        own.title = "Caf\u00e9 <Shop> & \"Bar\"";
        const QList<QByteArray> titled = pagesOf(own, PageStyle::Classic);
        ASSERT_EQ(titled.size(), plain.size());
        for (qsizetype k = 0; k < plain.size(); ++k) {
            QByteArray expected = plain[k];
            // A page without the credit title gives an empty value here and is expected unchanged.
            // Elsewhere the trimmed line is replaced, so its indent and line end stay.
            const QByteArray credit = linesStarting(expected, "<title>Zelkor").value(0);
            if (!credit.isEmpty())
                expected.replace(credit, "<title>Caf\xc3\xa9 &lt;Shop&gt; &amp; &quot;Bar&quot;</title>");
            EXPECT_EQ(titled[k], expected) << int(layout) << " page " << k;
        }
    }
}

// The modern page takes the page's language and direction on <html>, its title (or its file's
// name), its description, and each button's text finds its own direction.
TEST(DocumentPages, ModernPageTakesThePageSettings)
{
    MenuDescription menu = twoButtons(FrameLayout::NoFrames);
    const QByteArray plain = entryPage(menu, PageStyle::Modern);
    EXPECT_TRUE(plain.startsWith("<!DOCTYPE html>\r\n<html lang=\"en\">\r\n"));
    EXPECT_FALSE(plain.contains("dir=") || plain.contains("name=\"description\""));

    menu.fileTitle = "shop";
    EXPECT_EQ(linesStarting(entryPage(menu, PageStyle::Modern), "<title>"), QList<QByteArray>{"<title>shop</title>"});

    // fileTitle is still "shop", so this also shows that the page's own title goes before the
    // file's name.
    menu.title = "\u05ea\u05e4\u05e8\u05d9\u05d8 & co";
    menu.language = "he-IL";
    menu.direction = TextDirection::RightToLeft;
    menu.description = "Links \"here\"";
    const QByteArray own = entryPage(menu, PageStyle::Modern);
    EXPECT_TRUE(own.startsWith("<!DOCTYPE html>\r\n<html lang=\"he-IL\" dir=\"rtl\">\r\n"));
    EXPECT_EQ(linesStarting(own, "<title>"),
              QList<QByteArray>{"<title>\xd7\xaa\xd7\xa4\xd7\xa8\xd7\x99\xd7\x98 &amp; co</title>"});
    EXPECT_EQ(linesStarting(own, "<meta name=\"description\""),
              QList<QByteArray>{"<meta name=\"description\" content=\"Links &quot;here&quot;\">"});
    const QList<QByteArray> links = linesStarting(own, "<li>");
    ASSERT_EQ(links.size(), 2);
    for (const QByteArray &link : links)
        EXPECT_TRUE(link.contains("\" dir=\"auto\"") && link.contains("><img dir=\"auto\" src="))
            << link.toStdString();

    // Left to right is written out too, though browsers assume it; a page with no direction set
    // has no dir at all.
    menu.direction = TextDirection::LeftToRight;
    EXPECT_TRUE(entryPage(menu, PageStyle::Modern).startsWith("<!DOCTYPE html>\r\n<html lang=\"he-IL\" dir=\"ltr\">\r\n"));
}

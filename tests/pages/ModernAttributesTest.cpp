#include "pages/GenerationRun.h"
#include "tools/gif/GifWriter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
constexpr char Sheet[] = "zelkor-menu.css";
constexpr char NoPicture[] = "zelkor-blank.gif";

ButtonEntry entry(const QStringList &texts)
{
    ButtonEntry button;
    for (int field = 0; field < texts.size(); ++field)
        button[AllButtonFields[field]] = texts[field];
    return button;
}

const ButtonEntry Home = entry(
    {"home.gif", "home_over.gif", "home_click.gif", "home_light.gif", "home.htm", "Back home", "100", "30"});

// The pictures the descriptions name, as files beside the pages: some with 2x partners.
class ModernAttributesTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        const struct {
            const char *name;
            QSize size;
        } pictures[] = {
            {"home.gif", {100, 30}},
            {"home@2x.gif", {200, 60}},
            {"home_over.gif", {100, 30}},
            {"home_click.gif", {100, 30}},
            {"home_click@2x.gif", {200, 60}},
            {"home_light.gif", {60, 20}},
            {"home_light@2x.gif", {120, 40}},
            {"say \"hi\".gif", {40, 10}},
            {"lone.gif", {64, 16}},
            {"bild-ü.gif", {50, 20}},
            {"bild-ü@2x.gif", {100, 40}},
            {"fake.gif", {10, 10}},
            {"a,b.gif", {8, 8}},
            {"a,b@2x.gif", {16, 16}},
            {"pics/deep.gif", {70, 14}},
        };
        ASSERT_TRUE(QDir(dir.path()).mkdir("pics"));
        for (const auto &picture : pictures)
            ASSERT_TRUE(GifWriter::write(GifWriter::solidPicture(picture.size, Qt::blue),
                                         dir.filePath(QString::fromUtf8(picture.name))));
        QFile notAPicture(dir.filePath("fake@2x.gif"));
        ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
        notAPicture.write("not a picture");
    }

    // The menu page, or another file of the run by its name.
    QByteArray page(const MenuDescription &menu, const QString &name = "index.htm") const
    {
        for (const PageFile &file : generatedPages(menu, false, PageStyle::Modern, dir.path())) {
            if (file.name == name)
                return file.bytes;
        }
        return {};
    }

    // The lines of the menu page (or of the file named) that start with prefix, one under the other.
    std::string lines(const MenuDescription &menu, const QString &prefix,
                      const QString &name = "index.htm") const
    {
        QStringList found;
        for (const QString &line : QString::fromUtf8(page(menu, name)).split("\r\n")) {
            if (line.startsWith(prefix))
                found << line;
        }
        return found.join('\n').toStdString();
    }
};

MenuDescription oneButton(const QString &name, const ButtonEntry &button,
                          const std::function<void(MenuDescription &)> &adjust = {})
{
    MenuDescription menu;
    menu.names << name;
    menu.table.setEntry(0, button);
    if (adjust)
        adjust(menu);
    return menu;
}
} // namespace

// Each button's link: its name as the picture's alternative text, its status text as the title,
// its size or else the normal picture's own, srcset where a 2x partner is a picture, and every
// user's text escaped so that the page stays whole and names the same files.
TEST_F(ModernAttributesTest, ButtonLinks)
{
    const QString none = QString::fromLatin1(NoPicture);
    const struct {
        const char *what;
        QString name;
        ButtonEntry button;
        QString expected;
    } cases[] = {
        {"every state with its picture", "Home", Home,
         R"(<li><a href="home.htm" title="Back home" data-over="home_over.gif" data-click="home_click.gif" )"
         R"(data-click-srcset="home_click.gif 1x, home_click@2x.gif 2x" data-highlight="home_light.gif" )"
         R"(data-highlight-srcset="home_light.gif 1x, home_light@2x.gif 2x" data-highlight-width="60" )"
         R"(data-highlight-height="20"><img src="home.gif" srcset="home.gif 1x, home@2x.gif 2x" alt="Home" )"
         R"(width="100" height="30"></a></li>)"},
        {"empty fields", "", ButtonEntry{},
         R"(<li><span data-highlight=""><img src=")" + none + R"(" alt="Button 1"></span></li>)"},
        {"quotes", "Say \"hi\"",
         entry({"say \"hi\".gif", "", "", "", "page.htm?q=\"x\"", "It's \"new\"", "", ""}),
         R"(<li><a href="page.htm?q=%22x%22" title="It's &quot;new&quot;" data-highlight="">)"
         R"(<img src="say%20%22hi%22.gif" alt="Say &quot;hi&quot;" width="40" height="10"></a></li>)"},
        {"& and <, and a missing 2x file", "A & B <c>",
         entry({"lone.gif", "", "", "", "p.htm?a=1&b=<2>#x#y", "x < y & z", "", ""}),
         R"(<li><a href="p.htm?a=1&amp;b=%3C2%3E#x%23y" title="x &lt; y &amp; z" data-highlight="">)"
         R"(<img src="lone.gif" alt="A &amp; B &lt;c&gt;" width="64" height="16"></a></li>)"},
        {"non-ASCII names", "Zürich €", entry({"bild-ü.gif", "", "", "bild-ü.gif", "ü.htm", "Grüße", "", ""}),
         R"(<li><a href="ü.htm" title="Grüße" data-highlight="bild-ü.gif" )"
         R"(data-highlight-srcset="bild-ü.gif 1x, bild-ü@2x.gif 2x" data-highlight-width="50" )"
         R"(data-highlight-height="20"><img src="bild-ü.gif" )"
         R"(srcset="bild-ü.gif 1x, bild-ü@2x.gif 2x" alt="Zürich €" width="50" height="20"></a></li>)"},
        {"a 2x file that is no picture", "Fake", entry({"fake.gif", "", "", "", "f.htm", "", "", ""}),
         R"(<li><a href="f.htm" data-highlight=""><img src="fake.gif" alt="Fake" width="10" height="10"></a></li>)"},
        {"a comma, which srcset lists need encoded", "Comma",
         entry({"a,b.gif", "", "", "", "c.htm", "", "", ""}),
         R"(<li><a href="c.htm" data-highlight=""><img src="a,b.gif" srcset="a%2Cb.gif 1x, a%2Cb@2x.gif 2x" )"
         R"(alt="Comma" width="8" height="8"></a></li>)"},
        {"backslashes and blanks around", " Deep ",
         entry({" pics\\deep.gif ", "", "", "", " d e.htm ", "   ", "", ""}),
         R"(<li><a href="d%20e.htm" data-highlight=""><img src="pics/deep.gif" alt=" Deep " width="70" )"
         R"(height="14"></a></li>)"},
        {"one size field alone, rounded", "Half", entry({"home.gif", "", "", "", "h.htm", "", "12.5", " "}),
         R"(<li><a href="h.htm" data-highlight=""><img src="home.gif" srcset="home.gif 1x, home@2x.gif 2x" )"
         R"(alt="Half" width="13"></a></li>)"},
        {"size fields that hold no size", "Odd", entry({"home.gif", "", "", "", "o.htm", "", "abc", "-5"}),
         R"(<li><a href="o.htm" data-highlight=""><img src="home.gif" srcset="home.gif 1x, home@2x.gif 2x" )"
         R"(alt="Odd" width="100" height="30"></a></li>)"},
        {"no size anywhere", "Away", entry({"missing.gif", "", "", "", "a.htm", "", "", ""}),
         R"(<li><a href="a.htm" data-highlight=""><img src="missing.gif" alt="Away"></a></li>)"},
    };
    for (const auto &row : cases)
        EXPECT_EQ(lines(oneButton(row.name, row.button), "<li>"), row.expected.toStdString()) << row.what;
}

// The switches leave the title, the on-click picture and the highlight out of the links; framed
// layouts open every link in the region named main.
TEST_F(ModernAttributesTest, SwitchesAndLayouts)
{
    const QString plain =
        R"(<img src="home.gif" srcset="home.gif 1x, home@2x.gif 2x" alt="Home" width="100" )"
        R"(height="30"></a></li>)";
    const QString highlight =
        R"(data-highlight="home_light.gif" data-highlight-srcset="home_light.gif 1x, home_light@2x.gif 2x" )"
        R"(data-highlight-width="60" data-highlight-height="20">)";
    const QString click =
        R"(data-click="home_click.gif" data-click-srcset="home_click.gif 1x, home_click@2x.gif 2x" )";
    const struct {
        const char *what;
        std::function<void(MenuDescription &)> adjust;
        QString expected;
    } cases[] = {
        {"no status bar", [](MenuDescription &m) { m.noStatusBar = true; },
         R"(<li><a href="home.htm" data-over="home_over.gif" )" + click + highlight + plain},
        {"no on-click", [](MenuDescription &m) { m.noOnClick = true; },
         R"(<li><a href="home.htm" title="Back home" data-over="home_over.gif" )" + highlight + plain},
        {"no highlight", [](MenuDescription &m) { m.noHighlight = true; },
         R"(<li><a href="home.htm" title="Back home" data-over="home_over.gif" )" + click.trimmed() + ">" +
             plain},
        {"framed", [](MenuDescription &m) { m.layout = FrameLayout::ThreeFrames; },
         R"(<li><a href="home.htm" target="main" title="Back home" data-over="home_over.gif" )" + click +
             highlight + plain},
    };
    for (const auto &row : cases)
        EXPECT_EQ(lines(oneButton("Home", Home, row.adjust), "<li>"), row.expected.toStdString()) << row.what;

    // The link of the page main opens with is the current one; without frames there is none.
    ButtonEntry toMain = Home;
    toMain[ButtonField::Link_To] = "main.htm";
    const auto framed = [](MenuDescription &m) { m.layout = FrameLayout::TwoFrames; };
    EXPECT_TRUE(QString::fromStdString(lines(oneButton("Home", toMain, framed), "<li>"))
                    .startsWith(R"(<li><a href="main.htm" target="main" aria-current="page" title=)"));
    EXPECT_FALSE(QString::fromStdString(lines(oneButton("Home", toMain), "<li>")).contains("aria-current"));
}

// The highlight spot shows the first button's highlight at its own size, hidden while that names
// no picture, in a box as tall as the tallest highlight; all of it is left out with the switch.
TEST_F(ModernAttributesTest, HighlightPicture)
{
    const auto withHighlight = [](const QString &text) {
        ButtonEntry button = Home;
        button[ButtonField::HighLight] = text;
        return button;
    };
    const char *spot = R"(<div class="lights">)";
    EXPECT_EQ(lines(oneButton("Home", Home), spot),
              R"(<div class="lights"><img class="highlight" src="home_light.gif" )"
              R"(srcset="home_light.gif 1x, home_light@2x.gif 2x" alt="" width="60" height="20"></div>)");
    EXPECT_EQ(lines(oneButton("Home", withHighlight("lone.gif")), spot),
              R"(<div class="lights"><img class="highlight" src="lone.gif" alt="" width="64" height="16"></div>)");
    EXPECT_EQ(lines(oneButton("Home", withHighlight("")), spot),
              std::string(R"(<div class="lights"><img class="highlight" src=")") + NoPicture +
                  R"(" alt="" hidden></div>)");
    EXPECT_EQ(lines(oneButton("Home", withHighlight("")), ".menu .lights", Sheet), "");
    EXPECT_EQ(lines(oneButton("Home", Home), ".menu .lights", Sheet), ".menu .lights { height: 20px }");
    const auto noHighlight = [](MenuDescription &m) { m.noHighlight = true; };
    EXPECT_EQ(lines(oneButton("Home", Home, noHighlight), spot), "");
    EXPECT_EQ(lines(oneButton("Home", Home, noHighlight), ".menu .lights", Sheet), "");
}

// The page declares UTF-8 and is written in it; the background keeps to what CSS reads; the menu
// column is the first button's width and 25 pixels more.
TEST_F(ModernAttributesTest, PageHeadAndStyle)
{
    const QByteArray bytes = page(oneButton("Zürich", Home));
    EXPECT_TRUE(bytes.startsWith("<!DOCTYPE html>\r\n<html lang=\"en\">\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n<meta charset=\"utf-8\">\r\n"));
    EXPECT_TRUE(bytes.contains("alt=\"Z\xc3\xbcrich\""));

    const auto background = [this](const QString &colour, const QString &picture) {
        return lines(oneButton("Home", Home,
                               [&](MenuDescription &m) {
                                   m.colour = colour;
                                   m.backgroundImage = picture;
                               }),
                     ".menu-page {", Sheet);
    };
    EXPECT_EQ(
        background("#FFFFCC", "paper \"1\".gif"),
        R"(.menu-page { margin: 8px; color: #000000; background: #FFFFCC url("paper%20%221%22.gif") })");
    EXPECT_EQ(background("red;}</style><script>", ""), ".menu-page { margin: 8px; color: #000000 }");

    // With frames a vertical menu is a column as wide as the widest button or highlight picture and
    // 25 pixels more; a horizontal one a row above main, as wide as the page.
    const auto columns = [this](const ButtonEntry &first, const ButtonEntry &second, bool vertical) {
        MenuDescription menu = oneButton("Home", first, [&](MenuDescription &m) {
            m.layout = FrameLayout::ThreeFrames;
            m.vertical = vertical;
        });
        menu.names << "Second";
        menu.table.setEntry(1, second);
        const QString body = QString::fromStdString(lines(menu, ".menu-page {", Sheet));
        return body.section("grid-template-columns: ", 1).section(';', 0, 0).toStdString() + " / " +
               body.section("grid-template-areas: ", 1).section(" }", 0, 0).toStdString();
    };
    const ButtonEntry lone = entry({"lone.gif", "", "", "", "", "", "", ""});
    const ButtonEntry missing = entry({"missing.gif", "", "", "", "", "", "", ""});
    const ButtonEntry narrowWithWideLight = entry({"a,b.gif", "", "", "home_light.gif", "", "", "", ""});
    const ButtonEntry wideField = entry({"a,b.gif", "", "", "", "", "", "130", ""});
    const std::string besides = R"( minmax(0, 1fr) / "banner banner" "menu main")";
    EXPECT_EQ(columns(Home, missing, true), "125px" + besides);
    EXPECT_EQ(columns(lone, missing, true), "89px" + besides);
    EXPECT_EQ(columns(missing, narrowWithWideLight, true), "85px" + besides);
    EXPECT_EQ(columns(lone, wideField, true), "155px" + besides);
    EXPECT_EQ(columns(missing, missing, true), "auto" + besides);
    EXPECT_EQ(columns(Home, wideField, false), R"(minmax(0, 1fr) / "banner" "menu" "main")");
}

// Framed layouts write the menu into the entry page itself and the companion pages as before,
// in the same order and, in a live test, under the same scratch names; there is no contents page.
// The style sheet, the script and the blank picture come last, and no page holds a script, a
// style or an event handler of its own, so that a strict Content-Security-Policy takes nothing.
TEST_F(ModernAttributesTest, PagesOfEachLayout)
{
    const QStringList files{"~zelkor-menu.css", "~zelkor-menu.js", "~zelkor-blank.gif"};
    const struct {
        FrameLayout layout;
        QStringList names;
    } cases[] = {
        {FrameLayout::NoFrames, {"~index.htm"}},
        {FrameLayout::TwoFrames, {"~index.htm", "~main.htm"}},
        {FrameLayout::ThreeFrames, {"~index.htm", "~main.htm", "~banner.htm"}},
        {FrameLayout::FourFrames, {"~index.htm", "~main.htm", "~banner.htm", "~bottom.htm"}},
    };
    const QRegularExpression ownCode(R"((<script(?![^>]*\ssrc=)|<style|\sstyle=|\son[a-z]+=|javascript:))",
                                     QRegularExpression::CaseInsensitiveOption);
    for (const auto &row : cases) {
        MenuDescription menu = oneButton("Home", Home);
        menu.layout = row.layout;
        menu.table.setEntry(1, entry({"", "", "", "", "", "", "", ""}));
        menu.names << "Empty";
        QStringList names;
        for (const PageFile &file : generatedPages(menu, true, PageStyle::Modern, dir.path())) {
            names << file.name;
            EXPECT_FALSE(file.keepExisting) << file.name.toStdString();
            if (!file.name.endsWith(".htm"))
                continue;
            EXPECT_TRUE(file.bytes.startsWith("<!DOCTYPE html>\r\n")) << file.name.toStdString();
            const QString text = QString::fromUtf8(file.bytes);
            EXPECT_FALSE(text.contains(ownCode))
                << file.name.toStdString() << ": " << ownCode.match(text).captured().toStdString();
            EXPECT_FALSE(text.contains("data:")) << file.name.toStdString();
        }
        EXPECT_EQ(names, row.names + files);
    }
    MenuDescription menu = oneButton("Home", Home);
    EXPECT_TRUE(page(menu, "zelkor-blank.gif").startsWith("GIF89a"));
    EXPECT_TRUE(page(menu, "index.htm").contains(R"(<script src="zelkor-menu.js"></script>)"));
}

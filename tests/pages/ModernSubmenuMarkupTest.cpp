#include "pages/GenerationRun.h"

#include <gtest/gtest.h>

namespace {
ButtonEntry button(const QString &link, bool sub = false)
{
    ButtonEntry entry;
    entry[ButtonField::Link_To] = link;
    entry.sub = sub;
    return entry;
}

MenuDescription menuOf(const QList<std::pair<QString, ButtonEntry>> &buttons)
{
    MenuDescription menu;
    menu.noHighlight = true;
    for (const auto &[name, entry] : buttons) {
        menu.table.setEntry(int(menu.names.size()), entry);
        menu.names << name;
    }
    return menu;
}

// Every page, style sheet and script of the run, one after the other.
QString runText(const MenuDescription &menu)
{
    QString text;
    for (const PageFile &file : generatedPages(menu, false, PageStyle::Modern))
        text += QString::fromUtf8(file.bytes);
    return text;
}

// The lines of the page's list of buttons, one under the other.
std::string listLines(const MenuDescription &menu)
{
    const QStringList lines =
        QString::fromUtf8(generatedPages(menu, false, PageStyle::Modern).first().bytes).split("\r\n");
    const qsizetype first = lines.indexOf("<ul id=\"menu-items\">");
    const qsizetype last = lines.lastIndexOf("</ul>");
    return lines.mid(first + 1, last - first - 1).join('\n').toStdString();
}
} // namespace

// A top button with sub-buttons heads a nested list that ships open: without a link of its own it
// is the toggle, with one its link is followed by a toggle named after it; a sub-button before
// any top button is a top button.
TEST(ModernSubmenuMarkup, NestedListsAndToggles)
{
    const struct {
        const char *what;
        MenuDescription menu;
        const char *expected;
    } cases[] = {
        {"a parent with a link",
         menuOf({{"News & \"more\"", button("news.htm")}, {"World", button("world.htm", true)}}),
         R"(<li class="parent"><a href="news.htm"><img src="zelkor-blank.gif" alt="News &amp; &quot;more&quot;"></a>)"
         R"(<button class="more" type="button" aria-expanded="true" aria-controls="zelkor-submenu-1" )"
         R"(aria-label="More News &amp; &quot;more&quot; pages"></button>)"
         "\n"
         R"(<ul class="submenu" id="zelkor-submenu-1" data-zelkor-submenu>)"
         "\n"
         R"(<li><a href="world.htm"><img src="zelkor-blank.gif" alt="World"></a></li>)"
         "\n"
         R"(</ul></li>)"},
        {"a parent without a link, between top buttons",
         menuOf({{"Home", button("home.htm")},
                 {"About", button("")},
                 {"Team", button("team.htm", true)},
                 {"Jobs", button("jobs.htm", true)},
                 {"Mail", button("mail.htm")}}),
         R"(<li><a href="home.htm"><img src="zelkor-blank.gif" alt="Home"></a></li>)"
         "\n"
         R"(<li class="parent"><button type="button" aria-expanded="true" aria-controls="zelkor-submenu-2">)"
         R"(<img src="zelkor-blank.gif" alt="About"></button>)"
         "\n"
         R"(<ul class="submenu" id="zelkor-submenu-2" data-zelkor-submenu>)"
         "\n"
         R"(<li><a href="team.htm"><img src="zelkor-blank.gif" alt="Team"></a></li>)"
         "\n"
         R"(<li><a href="jobs.htm"><img src="zelkor-blank.gif" alt="Jobs"></a></li>)"
         "\n"
         R"(</ul></li>)"
         "\n"
         R"(<li><a href="mail.htm"><img src="zelkor-blank.gif" alt="Mail"></a></li>)"},
        {"a first button marked as a sub-button",
         menuOf({{"First", button("first.htm", true)}, {"Second", button("second.htm")}}),
         R"(<li><a href="first.htm"><img src="zelkor-blank.gif" alt="First"></a></li>)"
         "\n"
         R"(<li><a href="second.htm"><img src="zelkor-blank.gif" alt="Second"></a></li>)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(listLines(c.menu), c.expected) << c.what;
}

// The rules and the script of submenus come with a menu that has them, and only then.
TEST(ModernSubmenuMarkup, StyleAndScriptOnlyWithSubmenus)
{
    const MenuDescription flat =
        menuOf({{"First", button("first.htm", true)}, {"Second", button("second.htm")}});
    const MenuDescription nested =
        menuOf({{"First", button("first.htm")}, {"Second", button("second.htm", true)}});
    for (const char *piece : {"ul.submenu", "zelkor-open-submenus", "data-zelkor-submenu"}) {
        EXPECT_FALSE(runText(flat).contains(piece)) << piece;
        EXPECT_TRUE(runText(nested).contains(piece)) << piece;
    }
}

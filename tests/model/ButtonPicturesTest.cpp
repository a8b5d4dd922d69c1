/*
 * Checks how a list of picked file names, together with the names in their folder, is grouped into
 * buttons with up to four pictures. The rows are plain lists of names, so the test creates no
 * files. Each row compares the full result, its order included, and the function PrintTo makes a
 * failed comparison readable.
 */
#include "model/ButtonPictures.h"

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this function by the namespace of its argument, so it must stay in the global
// namespace beside ButtonPictures and not move into an unnamed one.
inline void PrintTo(const ButtonPictures &button, std::ostream *out)
{
    *out << '{' << button.name.toStdString() << ": " << button.normal.toStdString() << ", "
         << button.over.toStdString() << ", " << button.click.toStdString() << ", "
         << button.highlight.toStdString() << '}';
}

// Each normal picture picked makes one button, in the order picked, with the over, on-click and
// highlight pictures its folder holds under the endings; a picked partner makes none of its own.
TEST(ButtonPictures, NamesEachNormalPictureAndItsPartners)
{
    // Partners need an ending after a separator: home-over.gif belongs to home.gif, while
    // homeover.gif, home.over.gif and home-overview.gif do not. An ending only counts when the
    // normal picture is there too: arrow-down.gif without arrow.gif becomes a button called
    // arrow-down.
    const struct {
        const char *name;
        // The order here decides the order of the buttons: news.gif before home.gif gives news
        // first, even with home-over.gif picked between them.
        QStringList picked;
        // May be empty: partners are also looked for among the picked names, as news-click.gif
        // shows. With several candidates the extension decides first: for home.gif, home-down.gif
        // wins over home-click.png.
        QStringList folder;
        // The strings are name, normal, over, click and highlight; an empty one means that no such
        // picture was found. Names keep their own letter case, so HOME.GIF gives the button HOME
        // although its partners are written differently.
        QList<ButtonPictures> expected;
    } rows[] = {
        {"partners from the folder",
         {"home.gif"},
         {"home-click.gif", "home-light.gif", "home-over.gif", "home.gif"},
         {{"home", "home.gif", "home-over.gif", "home-click.gif", "home-light.gif"}}},
        {"every ending and separator",
         {"a.gif", "b.gif", "c.gif"},
         {"a_hover.gif", "a_pressed.gif", "a_highlight.gif", "b-on.gif", "b-down.gif", "b-hi.gif",
          "c_over.gif", "c_click.gif", "c_light.gif"},
         {{"a", "a.gif", "a_hover.gif", "a_pressed.gif", "a_highlight.gif"},
          {"b", "b.gif", "b-on.gif", "b-down.gif", "b-hi.gif"},
          {"c", "c.gif", "c_over.gif", "c_click.gif", "c_light.gif"}}},
        {"picked partners make no button; order as picked",
         {"news.gif", "home-over.gif", "home.gif", "news-click.gif"},
         {},
         {{"news", "news.gif", "", "news-click.gif", ""}, {"home", "home.gif", "home-over.gif", "", ""}}},
        {"a normal ending names the button",
         {"Home_Normal.png", "menu-off.gif"},
         {"Home_Over.png", "menu-on.gif"},
         {{"Home", "Home_Normal.png", "Home_Over.png", "", ""},
          {"menu", "menu-off.gif", "menu-on.gif", "", ""}}},
        {"letter case does not count",
         {"HOME.GIF"},
         {"home-OVER.gif", "Home-Click.JPG"},
         {{"HOME", "HOME.GIF", "home-OVER.gif", "Home-Click.JPG", ""}}},
        {"the normal picture's extension first, then the order of the endings",
         {"home.gif"},
         {"home-hover.png", "home_over.gif", "home-over.png", "home-down.gif", "home-click.png"},
         {{"home", "home.gif", "home_over.gif", "home-down.gif", ""}}},
        {"an ending without its normal picture is a normal picture",
         {"arrow-down.gif", "save-over.gif"},
         {"arrow-up.gif"},
         {{"arrow-down", "arrow-down.gif", "", "", ""}, {"save-over", "save-over.gif", "", "", ""}}},
        {"an ending alone is a whole name, and a name alike is no partner",
         {"-over.gif", "home.gif"},
         {"homeover.gif", "home-overview.gif", "home.over.gif"},
         {{"-over", "-over.gif", "", "", ""}, {"home", "home.gif", "", "", ""}}},
        {"2x partners of every state make no button and are no state",
         {"blog.png", "blog@2x.png", "blog-over.png", "blog-over@2x.png", "blog_click@2x.png", "blog-hi@2x.PNG"},
         {"blog_click.png", "blog-hi.png"},
         {{"blog", "blog.png", "blog-over.png", "blog_click.png", "blog-hi.png"}}},
        {"a 2x picture alone, or of another extension, is a picture of its own",
         {"logo@2x.png", "home@2x.gif"},
         {"home.png"},
         {{"logo@2x", "logo@2x.png", "", "", ""}, {"home@2x", "home@2x.gif", "", "", ""}}},
        {"a picture picked twice makes one button",
         {"home.gif", "home.gif"},
         {},
         {{"home", "home.gif", "", "", ""}}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(buttonPictures(row.picked, row.folder), row.expected) << row.name;
}

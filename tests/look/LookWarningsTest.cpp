/*
 * Gives lookWarnings small menus, one per row of a table, and compares the text of what comes
 * back. menuWithLook builds the menu from the row's look and button names, and messages turns the
 * warnings into lines that can be compared as a list. The row "too narrow" leaves the common path,
 * because its message holds a measured width.
 */
#include "look/LookWarnings.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

namespace {
MenuDescription menuWithLook(const QString &look, const QStringList &names)
{
    // The [look] header is added here, so a row's text must begin with keys of that table; tables
    // such as [look.over] follow inside the row.
    MenuDescription menu;
    menu.names = names;
    menu.colour = "#FFFFFF";
    menu.look = "[look]\n" + look;
    return menu;
}

QStringList messages(const MenuDescription &menu)
{
    QStringList found;
    // The position, counted from 0, opens the line, so a fault reported at the wrong button fails
    // even if its text is right.
    for (const LookWarning &warning : lookWarnings(menu))
        found << QString::number(warning.button) + ": button \"" + menu.names[warning.button] + "\": " + warning.message;
    return found;
}
} // namespace

// Each fault is found at its button and said once: a label past a fixed width, a state below
// 4.5:1, a font not installed; a good look is quiet.
TEST(LookWarnings, FindEachFaultAtItsButton)
{
    const struct {
        const char *name;
        // For "low contrast over", white has luminance 1 and #9999FF about 0.368: 1.05 / 0.418
        // gives 2.5, below 4.5. White text seen against white gives 1.05 / 1.05, the 1.0:1 of the
        // see-through row.
        QString look;
        QStringList names;
        QStringList warnings;
    } rows[] = {
        {"good", "text-colour = \"#FFFFFF\"\nfill-colours = [\"#1D4F91\"]\n", {"Home"}, {}},
        {"too narrow",
         "width = 60\ntext-colour = \"#FFFFFF\"\nfill-colours = [\"#1D4F91\"]\n",
         {"Go", "Frequently asked questions"},
         {}},
        {"low contrast over",
         "text-colour = \"#FFFFFF\"\nfill-colours = [\"#1D4F91\"]\n[look.over]\nfill-colours = [\"#9999FF\"]\n",
         {"Home"},
         {"0: button \"Home\": text and fill of the over picture reach 2.5:1, and text needs at least 4.5:1 (WCAG 1.4.3)"}},
        {"see-through fill over the page",
         "text-colour = \"#FFFFFF\"\nfill-colours = [\"#1D4F9100\"]\n[look.highlight]\nfill-colours = [\"#000000\"]\n"
         "text-colour = \"#FFFFFF\"\n[look.over]\nfill-colours = [\"#000000\"]\n[look.click]\nfill-colours = [\"#000000\"]\n",
         {"Home"},
         {"0: button \"Home\": text and fill of the normal picture reach 1.0:1, and text needs at least 4.5:1 (WCAG "
          "1.4.3)"}},
        {"font not installed",
         "font = [\"Nowhere Sans\", \"DejaVu Sans\"]\ntext-colour = \"#FFFFFF\"\nfill-colours = [\"#1D4F91\"]\n",
         {"Home"},
         {"0: button \"Home\": the font \"Nowhere Sans\" is not installed: the pictures use \"DejaVu Sans\""}},
    };
    for (const auto &row : rows) {
        const QStringList found = messages(menuWithLook(row.look, row.names));
        // The number of pixels needed can differ with the fonts installed, so only the text around
        // it is compared.
        if (QString(row.name) == "too narrow") {
            // Stops the test before found[0] is read from an empty list. One warning, at button 1,
            // also means that "Go" fits.
            ASSERT_EQ(found.size(), 1) << found.join('\n').toStdString();
            EXPECT_TRUE(found[0].startsWith("1: button \"Frequently asked questions\": the label \"Frequently asked "
                                            "questions\" needs "))
                << found[0].toStdString();
            EXPECT_TRUE(found[0].endsWith(" pixels, and the fixed width is 60")) << found[0].toStdString();
            continue;
        }
        EXPECT_EQ(found, row.warnings) << row.name;
    }
}

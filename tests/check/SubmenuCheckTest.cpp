#include "check/CheckBeforeWrite.h"
#include "check/ReadFolderFacts.h"
#include "check/RememberedCheck.h"
#include "check/SchemeCheck.h"
#include "desktop/DesktopServices.h"
#include "document/MenuDocument.h"
#include "tests/check/CheckFixture.h"
#include "tests/support/PrintQString.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {
// The clean Home, then Shop, without a link, holding Shoes and Hats: each a copy of Home.
CheckFixture shopFixture()
{
    CheckFixture fixture = cleanFixture();
    fixture.menu.names << "Shop" << "Shoes" << "Hats";
    for (int k = 1; k < 4; ++k) {
        ButtonEntry entry = fixture.menu.table.entry(0);
        entry.sub = k > 1;
        fixture.menu.table.setEntry(k, entry);
    }
    fixture.set(ButtonField::Link_To, "", 1);
    fixture.menu.title = "Shop";
    return fixture;
}

// The check's lines of the fixture's menu, saved as a document in a folder of its files.
QStringList checkedLines(const CheckFixture &fixture)
{
    QTemporaryDir dir;
    fixture.writeInto(dir.path());
    QFile document(dir.filePath("menu.zelkor"));
    EXPECT_TRUE(document.open(QIODevice::WriteOnly));
    document.write(writeDocument(fixture.menu));
    document.close();
    const MenuFileRead read = readMenuFile(document.fileName());
    EXPECT_TRUE(read.file) << read.error.toStdString();
    if (!read.file)
        return {};
    QStringList lines = checkMenuFile("menu.zelkor", *read.file, fixture.menu.layout, CheckOptions{dir.path(), false}).lines;
    lines.removeLast(); // the summary
    return lines;
}
} // namespace

// A top button with sub-buttons needs no link, but a submenu of one is worth a warning; the
// sub-buttons are checked as buttons, and their findings name the submenu they are in.
TEST(SubmenuCheck, ParentsAndSubButtons)
{
    const struct {
        const char *title;
        std::function<void(CheckFixture &)> change;
        QStringList lines;
    } cases[] = {
        {"a parent without a link", [](CheckFixture &) {}, {}},
        {"a parent's link is checked when it has one",
         [](CheckFixture &f) { f.set(ButtonField::Link_To, "shop.htm", 1); },
         {R"(menu.zelkor:30: warning: button "Shop": the link "shop.htm" names a page that does not exist)"}},
        {"a submenu of one",
         [](CheckFixture &f) { f.menu.names.removeLast(); },
         {R"(menu.zelkor:24: warning: button "Shop": the button has no link and a submenu of one, "Shoes": )"
          "a link of its own to that page saves a click"}},
        {"a sub-button's missing picture and empty link",
         [](CheckFixture &f) {
             f.set(ButtonField::Normal_Button, "hats.gif", 3);
             f.set(ButtonField::Link_To, "", 3);
         },
         {R"(menu.zelkor:47: error: button "Hats" under "Shop": the normal picture "hats.gif" does not exist)",
          R"(menu.zelkor:45: warning: button "Hats" under "Shop": the link is empty: the button leads nowhere)"}},
        {"a button without sub-buttons still needs a link",
         [](CheckFixture &f) {
             f.menu.names = QStringList{"Home", "Shop"};
         },
         {R"(menu.zelkor:24: warning: button "Shop": the link is empty: the button leads nowhere)"}},
    };
    for (const auto &c : cases) {
        CheckFixture fixture = shopFixture();
        c.change(fixture);
        EXPECT_EQ(checkedLines(fixture), c.lines) << c.title;
    }
}

// The window's findings put a sub-button's under a heading that names its submenu.
TEST(SubmenuCheck, WindowHeadingsNameTheSubmenu)
{
    CheckFixture fixture = shopFixture();
    fixture.set(ButtonField::Link_To, "", 2);
    QTemporaryDir dir;
    fixture.writeInto(dir.path());
    ReadFolderFacts facts;
    RememberedCheck check(facts);
    const QList<FindingGroup> groups = checkFindings(fixture.menu, CheckOptions{dir.path(), false}, check, {});
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].heading, "Button 3, \"Shoes\" under \"Shop\"");
}

#include "document/MenuDocument.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/scheme/SchemeWindowFixture.h"

#include <QPushButton>

namespace {
class DocumentWindow : public SchemeWindowFixture
{
protected:
    // whole.zelkor loaded into the window: a title, a language, the modern style, three frames.
    void loadWhole()
    {
        writeFile("whole.zelkor", fixtureText("whole.zelkor"));
        load(path("whole.zelkor"));
    }
};
} // namespace

// A document loads every setting into the window, and saved again it gives its own bytes back.
TEST_F(DocumentWindow, LoadsEverySettingAndSavesTheSameBytes)
{
    loadWhole();
    EXPECT_EQ(names(), QStringList({"Accueil", "Nouvelles"}));
    EXPECT_TRUE(control<QPushButton>("Frm_Frames(1)")->isChecked());
    EXPECT_TRUE(control<QPushButton>("Modern_Pages")->isChecked());
    EXPECT_FALSE(control<QAbstractButton>("Vert_Hor")->isChecked());
    EXPECT_TRUE(control<QAbstractButton>("No_On_Click")->isChecked());
    const MenuDescription menu = window.description();
    EXPECT_EQ(menu.title, "Notre boutique");
    EXPECT_EQ(menu.language, "fr-CA");
    EXPECT_EQ(menu.direction, TextDirection::LeftToRight);
    EXPECT_EQ(menu.colour, "#FFFFFF");
    EXPECT_EQ(slotValues(window, 1), QStringList({"news.gif", "", "", "", "", "", "100px", ""}));
    EXPECT_TRUE(services.messageTexts().isEmpty());

    save(path("again.zelkor"));
    EXPECT_EQ(readFile("again.zelkor"), fixtureText("whole.zelkor"));
}

// Keys the window does not know are told with their lines, and a save writes them back.
TEST_F(DocumentWindow, UnknownKeysAreToldAndKept)
{
    writeFile("unknown.zelkor", fixtureText("unknown-keys.zelkor"));
    load(path("unknown.zelkor"));
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts()[0].startsWith(path("unknown.zelkor") + ":2: warning: unknown key theme"))
        << services.messageTexts()[0].toStdString();
    EXPECT_EQ(services.messageTexts()[0].count('\n'), 6);

    save(path("again.zelkor"));
    const DocumentRead read = parseDocument(fixtureText("unknown-keys.zelkor"), "x");
    MenuDescription expected = *read.menu;
    expected.style = PageStyle::Classic;
    EXPECT_EQ(readFile("again.zelkor"), writeDocument(expected));
}

// A malformed document is refused with its place, and the window keeps what it showed.
TEST_F(DocumentWindow, MalformedDocumentChangesNothing)
{
    setButtons({"Home"}, {{"home.gif"}});
    const MenuDescription before = window.description();
    writeFile("broken.zelkor", "format = 1\n[page]\ntitle = \"open\n");
    loadDiscarding(path("broken.zelkor"));
    ASSERT_EQ(services.messageTexts().size(), 1);
    EXPECT_TRUE(services.messageTexts()[0].startsWith(path("broken.zelkor") + ":3:"))
        << services.messageTexts()[0].toStdString();
    EXPECT_EQ(window.description(), before);
}

// A scheme save of a menu that holds more than a scheme can asks first, naming what would go:
// a document beside it instead, the scheme anyway, or nothing.
TEST_F(DocumentWindow, LossySchemeSaveAsksFirst)
{
    const struct {
        LossySaveAnswer answer;
        bool scheme;
        bool document;
    } cases[] = {
        {LossySaveAnswer::SaveDocument, false, true},
        {LossySaveAnswer::SaveScheme, true, false},
        {LossySaveAnswer::Cancel, false, false},
    };
    loadWhole();
    for (const auto &c : cases) {
        QFile::remove(path("menu.zlk"));
        QFile::remove(path("menu.zelkor"));
        services.clear();
        services.answerFile(path("menu.zlk"));
        services.answerLossySave(c.answer);
        click("Img_SaveScheme");
        const QList<DesktopCall> asked = services.callsOf(DesktopCall::Kind::LossySave);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].text, "menu.zlk is a scheme, which cannot hold the page's title, the page's language, "
                                 "the page's direction, the page's description. Save the menu as menu.zelkor "
                                 "instead, which holds everything?");
        EXPECT_EQ(QFile::exists(path("menu.zlk")), c.scheme) << int(c.answer);
        EXPECT_EQ(QFile::exists(path("menu.zelkor")), c.document) << int(c.answer);
    }
    // The document saved instead holds everything.
    services.clear();
    services.answerFile(path("menu.zlk"));
    services.answerLossySave(LossySaveAnswer::SaveDocument);
    click("Img_SaveScheme");
    EXPECT_EQ(readFile("menu.zelkor"), fixtureText("whole.zelkor"));
    EXPECT_EQ(window.windowTitle().contains("menu.zelkor"), true) << window.windowTitle().toStdString();
}

// A menu whose file is a scheme is offered a scheme first; a scheme load leaves no page settings
// of the document before.
TEST_F(DocumentWindow, SchemeMenusStaySchemes)
{
    loadWhole();
    writeFile("plain.zlk", writeScheme(MenuDescription{.names = {"Only"}}));
    load(path("plain.zlk"));
    EXPECT_EQ(window.description().title, "");
    EXPECT_EQ(window.description().language, "");
    services.answerFile(std::nullopt);
    click("Img_SaveScheme");
    const QList<DesktopCall> dialogs = services.callsOf(DesktopCall::Kind::SaveFile);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].file.filter, "ZELKOR Scheme (*.zlk)|*.zlk;|ZELKOR Menu (*.zelkor)|*.zelkor;");
    EXPECT_EQ(dialogs[0].file.fileName, "default.zlk");
}

// A document's submenus load into the window and save back byte for byte; a scheme save names
// each submenu it would flatten before it writes.
TEST_F(DocumentWindow, SubmenusLoadSaveAndAreNamedByALossySave)
{
    const QByteArray document = "format = 1\n\n[page]\ntitle = \"Shop\"\nstyle = \"classic\"\nframes = \"none\"\nplacement = \"vertical\"\n"
                                "background-colour = \"#000000\"\nbackground-picture = \"\"\nno-highlight = false\n"
                                "no-click = false\nno-status = false\n\n[[button]]\nname = \"Products\"\n\n"
                                "[[button.sub]]\nname = \"Shoes\"\nlink = \"shoes.htm\"\n\n[[button.sub]]\n"
                                "name = \"Hats\"\nlink = \"hats.htm\"\n\n[[button]]\nname = \"Contact\"\n";
    writeFile("shop.zelkor", document);
    load(path("shop.zelkor"));
    services.clear();
    services.answerFile(path("shop.zlk"));
    services.answerLossySave(LossySaveAnswer::SaveDocument);
    click("Img_SaveScheme");
    const QList<DesktopCall> asked = services.callsOf(DesktopCall::Kind::LossySave);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].text, "shop.zlk is a scheme, which cannot hold the page's title, the submenu of button "
                             "\"Products\" (\"Shoes\", \"Hats\" would become top buttons). Save the menu as "
                             "shop.zelkor instead, which holds everything?");
    EXPECT_FALSE(QFile::exists(path("shop.zlk")));
    EXPECT_EQ(readFile("shop.zelkor").toStdString(), document.toStdString());

    // A scheme loaded over it holds no sub-buttons, whatever its slots held before.
    MenuDescription flat;
    flat.names = QStringList{"One", "Two", "Three"};
    writeFile("flat.zlk", writeScheme(flat));
    load(path("flat.zlk"));
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(window.description().table.entry(k).sub) << k;
}

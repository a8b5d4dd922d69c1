#include "document/MenuDocument.h"
#include "pages/GenerationRun.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/scheme/SchemeWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
class PageWindow : public SchemeWindowFixture
{
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The page window, opened by its control.
    QWidget *open()
    {
        click("Page_Settings");
        return shownPageWindow();
    }

    // The page window while it is shown and has the keyboard.
    QWidget *shownPageWindow() const
    {
        auto *page = window.findChild<QWidget *>("PageWindow");
        return page && page->isVisible() && QTest::qWaitForWindowActive(page) ? page : nullptr;
    }

    template <typename Control = QWidget> Control *field(const QString &name) const
    {
        return findControl<Control>(window.findChild<QWidget *>("PageWindow"), name);
    }

    // Typing into a field as the keyboard gives it, each key its own event.
    void type(QWidget *into, const QString &text)
    {
        into->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        for (QChar c : text) {
            QTest::keyClicks(into, QString(c));
            QCoreApplication::processEvents();
        }
    }

    void language(const QString &text)
    {
        auto *box = field<QComboBox>("Page_Language");
        box->setFocus(Qt::TabFocusReason);
        box->lineEdit()->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        type(box, text);
    }

    void undoKey(QWidget *where)
    {
        QTest::keyClick(where, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }

    // The entry page of the modern pages the window's description writes.
    QByteArray modernEntryPage() const
    {
        return generatedPages(window.description(), false, PageStyle::Modern, dir.path()).first().bytes;
    }
};
} // namespace

// The window opens from its control and from its key, named in the control's tip, and shows the
// menu's own settings.
TEST_F(PageWindow, OpensByItsControlAndByItsKey)
{
    QWidget *page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->windowTitle(), "Page");
    QTest::mouseClick(field("Page_Close"), Qt::LeftButton);
    EXPECT_FALSE(page->isVisible());

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(control("Normal_Button"), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(page->isVisible());
    ASSERT_EQ(shownPageWindow(), page);

    writeFile("whole.zelkor", fixtureText("whole.zelkor"));
    load(path("whole.zelkor"));
    EXPECT_EQ(field<QLineEdit>("Page_Title")->text(), "Notre boutique");
    EXPECT_EQ(field<QComboBox>("Page_Language")->currentText(), "fr-CA");
    EXPECT_EQ(field<QComboBox>("Page_Direction")->currentIndex(), 1);
}

// Each field's edit is the menu's at once: it marks the menu changed, is saved in the document,
// and the modern page takes it.
TEST_F(PageWindow, EditsReachTheDocumentAndTheModernPage)
{
    save(path("shop.zelkor"));
    ASSERT_FALSE(window.windowTitle().contains("shop.zelkor*"));
    open();
    type(field("Page_Title"), "Bakery & co");
    language("he-IL");
    auto *direction = field<QComboBox>("Page_Direction");
    direction->setFocus(Qt::TabFocusReason);
    QTest::keyClick(direction, Qt::Key_End);
    type(field("Page_Description"), "Fresh \"bread\"");
    QCoreApplication::processEvents();

    const MenuDescription menu = window.description();
    EXPECT_EQ(menu.title, "Bakery & co");
    EXPECT_EQ(menu.language, "he-IL");
    EXPECT_EQ(menu.direction, TextDirection::RightToLeft);
    EXPECT_EQ(menu.description, "Fresh \"bread\"");
    EXPECT_TRUE(window.windowTitle().startsWith("shop.zelkor*")) << window.windowTitle().toStdString();

    const QByteArray page = modernEntryPage();
    EXPECT_TRUE(page.contains("<html lang=\"he-IL\" dir=\"rtl\">")) << page.left(200).toStdString();
    EXPECT_TRUE(page.contains("<title>Bakery &amp; co</title>"));
    EXPECT_TRUE(page.contains("<meta name=\"description\" content=\"Fresh &quot;bread&quot;\">"));

    save(path("shop.zelkor"));
    const DocumentRead saved = parseDocument(readFile("shop.zelkor"), "shop.zelkor");
    ASSERT_TRUE(saved.menu) << saved.error.toStdString();
    EXPECT_EQ(saved.menu->title, menu.title);
    EXPECT_EQ(saved.menu->language, "he-IL");
    EXPECT_EQ(saved.menu->direction, TextDirection::RightToLeft);
    EXPECT_EQ(saved.menu->description, menu.description);
}

// A language that is not a tag is shown as such and never stored; the tag typed on from it is.
TEST_F(PageWindow, BadLanguageIsToldAndNotStored)
{
    open();
    language("fr");
    auto *problem = field<QLabel>("Page_Language_Problem");
    EXPECT_FALSE(problem->isVisible());
    const struct {
        const char *typed;
        const char *stored;
    } cases[] = {
        {"fr_CA", "fr"}, {"english", "english"}, {"en US", "en"}, {"zh-Hant-TW", "zh-Hant-TW"}, {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        language(c.typed);
        EXPECT_EQ(window.description().language, c.stored);
        EXPECT_EQ(problem->isVisible(), QString(c.typed) != c.stored);
        EXPECT_EQ(field<QComboBox>("Page_Language")->currentText(), c.typed);
    }
    language("x_y");
    EXPECT_TRUE(problem->text().contains("\u201Cx_y\u201D is not a BCP 47 language tag"))
        << problem->text().toStdString();
    EXPECT_EQ(field("Page_Language")->accessibleDescription(), problem->text());
}

// Typing in one field is one step; the main window's undo and the page window's own key take
// it back, and the fields show what the menu holds again.
TEST_F(PageWindow, EditsAreUndoneAsOtherEdits)
{
    open();
    type(field("Page_Title"), "Shop");
    type(field("Page_Title"), " two");
    type(field("Page_Description"), "About");
    ASSERT_EQ(window.description().title, "Shop two");

    undoKey(field("Page_Description"));
    EXPECT_EQ(window.description().description, "");
    EXPECT_EQ(field<QPlainTextEdit>("Page_Description")->toPlainText(), "");
    EXPECT_EQ(window.description().title, "Shop two");

    window.findChild<QAction *>("undo")->trigger();
    EXPECT_EQ(window.description().title, "");
    EXPECT_EQ(field<QLineEdit>("Page_Title")->text(), "");

    window.findChild<QAction *>("redo")->trigger();
    EXPECT_EQ(field<QLineEdit>("Page_Title")->text(), "Shop two");

    language("de-CH");
    language("de_");
    undoKey(field("Page_Language"));
    EXPECT_EQ(window.description().language, "");
    EXPECT_EQ(field<QComboBox>("Page_Language")->currentText(), "");
    EXPECT_FALSE(field("Page_Language_Problem")->isVisible());
}

// A menu held as a scheme keeps the page's settings while the window is open: a save into the
// scheme asks first, naming them, and the window holds them after it.
TEST_F(PageWindow, SchemeMenuKeepsTheSettingsWhileOpen)
{
    writeFile("plain.zlk", writeScheme(MenuDescription{.names = {"Only"}}));
    load(path("plain.zlk"));
    open();
    type(field("Page_Title"), "Shop");
    services.answerFile(path("plain.zlk"));
    services.answerLossySave(LossySaveAnswer::SaveScheme);
    click("Img_SaveScheme");
    const QList<DesktopCall> asked = services.callsOf(DesktopCall::Kind::LossySave);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].text.startsWith("plain.zlk is a scheme, which cannot hold the page's title."))
        << asked[0].text.toStdString();
    EXPECT_EQ(window.description().title, "Shop");
    EXPECT_EQ(field<QLineEdit>("Page_Title")->text(), "Shop");
}

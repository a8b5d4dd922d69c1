#include "tests/scheme/SchemeWindowFixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

namespace {
const QByteArray HomeScheme = "\"paper.gif\",\"#3399FF\"\r\n1\r\n0\r\n0\r\n0\r\n1\r\n\"Home\"\r\n"
                              "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n";

class SchemeFile : public SchemeWindowFixture
{
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        writeFile("mein menü.zlk", HomeScheme);
        caption = window.windowTitle();
    }

    void change() { control<FieldEdit>("Link_To")->setText("news.htm"); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        control("Normal_Button")->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // The title once the changes of a burst are told.
    QString title()
    {
        QCoreApplication::processEvents();
        return window.windowTitle();
    }
    bool savedTheChange(const QString &name) { return readFile(name).contains("\"news.htm\""); }

    // The load picture's context menu, as a right click opens it.
    QMenu *recentMenu()
    {
        QWidget *picture = control("Img_OpenScheme");
        QContextMenuEvent ask(QContextMenuEvent::Mouse, picture->rect().center());
        QApplication::sendEvent(picture, &ask);
        const QList<QMenu *> menus = window.findChildren<QMenu *>("recentSchemes");
        return menus.isEmpty() ? nullptr : menus.last();
    }
    static QStringList texts(const QMenu *menu)
    {
        QStringList found;
        for (const QAction *action : menu->actions())
            found << action->text() + (action->isEnabled() ? "" : " (disabled)");
        return found;
    }

    QString caption;
};
} // namespace

// Save in the question before changes are lost writes into the scheme it names, with no dialog,
// whether the question comes from closing or from loading another scheme.
TEST_F(SchemeFile, SaveInTheQuestionSavesToTheNamedScheme)
{
    writeFile("other.zlk", HomeScheme);
    window.loadSchemeFile(path("mein menü.zlk"));
    change();
    services.answerSaveChanges(SaveChangesAnswer::Save);
    services.answerFile(path("other.zlk"));
    click("Img_OpenScheme");

    ASSERT_EQ(services.callsOf(DesktopCall::Kind::SaveChanges).size(), 1);
    EXPECT_EQ(services.callsOf(DesktopCall::Kind::SaveChanges)[0].text, "Save the changes to mein menü.zlk?");
    EXPECT_TRUE(services.callsOf(DesktopCall::Kind::SaveFile).isEmpty());
    EXPECT_TRUE(savedTheChange("mein menü.zlk"));
    EXPECT_FALSE(QFile::exists(path("default.zlk")));

    change();
    services.answerSaveChanges(SaveChangesAnswer::Save);
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(services.callsOf(DesktopCall::Kind::SaveFile).isEmpty());
    EXPECT_TRUE(savedTheChange("other.zlk"));
}

// Ctrl+S saves in place once the window has a scheme file, and asks for a name before;
// Ctrl+Shift+S and the save picture always ask.
TEST_F(SchemeFile, CtrlSSavesInPlaceOnceThereIsAFile)
{
    using Kind = DesktopCall::Kind;
    const struct {
        const char *name;
        bool loaded; // a scheme file first
        std::function<void()> save;
        bool asks;
    } rows[] = {
        {"Ctrl+S with no file", false, [this] { press(Qt::Key_S, Qt::ControlModifier); }, true},
        {"Ctrl+S after a load", true, [this] { press(Qt::Key_S, Qt::ControlModifier); }, false},
        {"Ctrl+Shift+S after a load",
         true,
         [this] { press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); },
         true},
        {"the save picture after a load", true, [this] { click("Img_SaveScheme"); }, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        services.clear();
        writeFile("mein menü.zlk", HomeScheme);
        QFile::remove(path("asked.zlk"));
        if (row.loaded)
            window.loadSchemeFile(path("mein menü.zlk"));
        change();
        if (row.asks)
            services.answerFile(path("asked.zlk"));

        row.save();

        const QList<DesktopCall> dialogs = services.callsOf(Kind::SaveFile);
        EXPECT_EQ(dialogs.size(), row.asks ? 1 : 0);
        EXPECT_EQ(savedTheChange("mein menü.zlk"), !row.asks);
        EXPECT_EQ(savedTheChange("asked.zlk"), row.asks);
        EXPECT_EQ(services.messageTexts().last(),
                  "Done! " + path(row.asks ? "asked.zlk" : "mein menü.zlk") + " saved.");
        EXPECT_EQ(title(), (row.asks ? "asked.zlk" : "mein menü.zlk") + QString(" – ") + caption);
    }
}

// The title names the scheme file, marked while the window holds changes it does not; with no
// scheme file it is the caption alone, changed or not.
TEST_F(SchemeFile, TitleNamesTheSchemeAndMarksChanges)
{
    change();
    EXPECT_EQ(title(), caption);

    save(path("menu.zlk"));
    EXPECT_EQ(title(), "menu.zlk – " + caption);
    control<FieldEdit>("Link_To")->setText("links.htm");
    EXPECT_EQ(title(), "menu.zlk* – " + caption);
    control<FieldEdit>("Link_To")->setText("news.htm");
    EXPECT_EQ(title(), "menu.zlk – " + caption) << "back to what the file holds";
    control<QPushButton>("No_Highlight")->click();
    EXPECT_EQ(title(), "menu.zlk* – " + caption);

    services.answerSaveChanges(SaveChangesAnswer::DontSave);
    load(path("mein menü.zlk"));
    EXPECT_EQ(title(), "mein menü.zlk – " + caption);
}

// The schemes last saved or loaded, eight at most and newest first, are the load picture's
// context menu, where a click loads one as the load dialog would; a file gone is left out. The
// load dialog offers their folders in its history.
TEST_F(SchemeFile, RecentSchemes)
{
    QMenu *menu = recentMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(texts(menu), QStringList{"No recent schemes (disabled)"});
    menu->close();

    QDir(dir.path()).mkdir("other");
    QStringList saved;
    for (int k = 1; k <= 9; ++k) {
        saved << (k % 2 ? path(QString("s%1.zlk").arg(k)) : path(QString("other/s%1.zlk").arg(k)));
        save(saved.last());
    }
    window.loadSchemeFile(path("mein menü.zlk"));
    QFile::remove(saved[8]);
    menu = recentMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(texts(menu),
              (QStringList{"mein menü.zlk", "s8.zlk", "s7.zlk", "s6.zlk", "s5.zlk", "s4.zlk", "s3.zlk"}));
    EXPECT_EQ(menu->actions()[1]->toolTip(), saved[7]);

    change();
    services.clear();
    services.answerSaveChanges(SaveChangesAnswer::DontSave);
    menu->actions()[4]->trigger();
    EXPECT_EQ(services.callsOf(DesktopCall::Kind::SaveChanges).size(), 1);
    EXPECT_TRUE(services.callsOf(DesktopCall::Kind::OpenFile).isEmpty());
    EXPECT_EQ(title(), "s5.zlk – " + caption);
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath());

    services.answerFile(std::nullopt);
    click("Img_OpenScheme");
    const QList<DesktopCall> opened = services.callsOf(DesktopCall::Kind::OpenFile);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].file.history, (QStringList{dir.path(), path("other")}));
}

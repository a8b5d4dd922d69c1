#include "tests/shell/HoverWindowFixture.h"

#include "BuildSettings.h"
#include "pong/PongWindow.h"

#include <QApplication>

namespace {
const QString DriveRoot = QStringLiteral("c:\\");
const QString MailToMaker =
    QStringLiteral("mailto:") + BuildSettings::MakerEmail +
    QStringLiteral("?subject=ZELKOR v.2.0 [x] Question - [ ] Comment - [ ] Suggestion");

struct LinkCase {
    const char *picture; // object name of the picture under the click
    unsigned twinsShown; // the hover twins shown before the click
    QPoint at;           // pixels inside the picture; (-1, -1) its centre
    QString item;        // after AppFolder for the help pages
    bool inAppFolder;
    QString workingFolder;
};

void PrintTo(const LinkCase &row, std::ostream *out)
{
    *out << row.picture;
}

const LinkCase Links[] = {
    {"Tovrak", None, {-1, -1}, BuildSettings::MakerUrl, false, DriveRoot},
    {"Tovrak2", Tovrak2, {-1, -1}, BuildSettings::MakerUrl, false, DriveRoot},
    {"Email_Address", None, {-1, -1}, MailToMaker, false, DriveRoot},
    {"Email_Address", Email2, {1, 1}, MailToMaker, false, DriveRoot},
    {"Email_Address2", Email2, {-1, -1}, MailToMaker, false, "."},
    {"Btn_Help", None, {-1, -1}, "web/index.htm", true, "."},
    {"Btn_Help2", Help2, {-1, -1}, "help/online-help.htm", true, ""},
};

class OutsideLink : public HoverWindowFixture, public ::testing::WithParamInterface<LinkCase>
{
};

class GameOpening : public HoverWindowFixture
{
protected:
    void TearDown() override
    {
        for (PongWindow *game : games())
            delete game;
    }

    static QList<PongWindow *> games()
    {
        QList<PongWindow *> found;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *game = qobject_cast<PongWindow *>(top); game && game->isVisible())
                found << game;
        }
        return found;
    }

    void doubleClickLabel9() { QTest::mouseDClick(control<ClickablePicture>("Label9"), Qt::LeftButton); }
};
} // namespace

// Each picture, when it is the one on top at the spot clicked, opens its own item.
TEST_P(OutsideLink, ClickOpensItsItem)
{
    const LinkCase &row = GetParam();
    setShown(row.twinsShown);
    auto *picture = window.findChild<QWidget *>(QLatin1String(row.picture));
    ASSERT_NE(picture, nullptr);
    const QPoint at = row.at == QPoint(-1, -1) ? picture->rect().center() : row.at;
    ASSERT_EQ(window.childAt(picture->mapTo(&window, at)), picture);

    // Straight to the picture: a pointer travelling there would show a hidden twin first.
    QTest::mouseClick(picture, Qt::LeftButton, {}, at);

    ASSERT_EQ(services.calls().size(), 1);
    const DesktopCall &call = services.calls()[0];
    EXPECT_EQ(call.kind, DesktopCall::Kind::Open);
    EXPECT_EQ(call.item, row.inAppFolder ? TestFolders::binaryDir() + "/" + row.item : row.item);
    EXPECT_EQ(call.workingFolder, row.workingFolder);
}

INSTANTIATE_TEST_SUITE_P(Table, OutsideLink, ::testing::ValuesIn(Links));

using HoverThenClick = HoverWindowFixture;

// In normal use the pointer reaches the help picture first, so the click opens the online help.
TEST_F(HoverThenClick, HelpPictureOpensTheOnlineHelp)
{
    moveOver(control<ClickablePicture>("Btn_Help"));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      control<ClickablePicture>("Btn_Help")->geometry().center() + QPoint(1, 0));
    EXPECT_EQ(services.openedItems(), QStringList{TestFolders::binaryDir() + "/help/online-help.htm"});
}

// A double-click on the preview's label opens a game beside the main window, which stays usable.
TEST_F(GameOpening, Label9OpensTheGame)
{
    doubleClickLabel9();
    ASSERT_EQ(games().size(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(services.calls().isEmpty());
}

// While a game is open a double-click brings it forward; after a close the next is a new game.
TEST_F(GameOpening, NewGameOnlyAfterAClose)
{
    doubleClickLabel9();
    ASSERT_EQ(games().size(), 1);
    QPointer<PongWindow> first = games()[0];
    doubleClickLabel9();
    EXPECT_EQ(games(), QList<PongWindow *>{first.data()});

    first->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }));
    doubleClickLabel9();
    ASSERT_EQ(games().size(), 1);
    EXPECT_EQ(games()[0]->game().YourScore, 0);
}

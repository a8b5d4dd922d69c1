#include "colour/ColourController.h"
#include "editor/LookController.h"
#include "editor/LookWindow.h"
#include "live/LivePreview.h"
#include "live/LiveTestFiles.h"
#include "tests/support/ButtonList.h"
#include "tests/support/EventStreamClient.h"
#include "tests/support/FrameLayoutButton.h"
#include "tests/support/WindowInFolderFixture.h"
#include "widgets/ClickablePicture.h"
#include "widgets/FieldEdit.h"

#include <QCheckBox>
#include <QDir>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>

#include <functional>

namespace {
class LivePreviewInTheWindow : public WindowInFolderFixture
{
protected:
    // Runs the live test and follows its page as the browser's would.
    void setColourCaption(const QString &text) { findPart<ColourController>(&window).setColourCaption(text); }

    void liveTestFollowed()
    {
        liveTest();
        ASSERT_FALSE(services.openedItems().isEmpty());
        QFile forwarding(services.openedItems().last());
        ASSERT_TRUE(forwarding.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch match =
            QRegularExpression("url=(http://[^\"]+)\"").match(QString::fromUtf8(forwarding.readAll()));
        ASSERT_TRUE(match.hasMatch());
        const QUrl address(match.captured(1));
        ASSERT_TRUE(
            page.open(quint16(address.port()), address.path().replace("~index.htm", EventStreamName)));
        ASSERT_TRUE(preview());
    }
    // The button names no picture of the folder: the live test asks nothing of its findings.
    void liveTest()
    {
        QTest::mouseClick(control<ClickablePicture>("Img_Clipboard"), Qt::LeftButton);
    }
    LivePreview *preview() const { return window.findChild<LivePreview *>(); }
    // Waits for the end of the quiet spell that changes began; the writes it made.
    int writesOfBurst(QSignalSpy &updates) const
    {
        const qsizetype before = updates.count();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !preview()->isPending(); }, EventStreamClient::Patience));
        return int(updates.count() - before);
    }

    EventStreamClient page;
};
} // namespace

// After a live test, each kind of change of the description writes the live-test pages again,
// once, and reloads the open page.
TEST_F(LivePreviewInTheWindow, EveryChangeRewritesTheOpenPage)
{
    window.findChild<FieldEdit *>("Normal_Button")->setText("home.gif");
    liveTestFollowed();
    QSignalSpy updates(preview(), &LivePreview::updated);
    const auto toggle = [this](const char *name) {
        auto *button = control<QAbstractButton>(name);
        return [button] { button->setChecked(!button->isChecked()); };
    };
    const struct {
        const char *what;
        std::function<void()> change;
        const char *page;  // the page that shows it
        const char *shows; // what it holds then
    } changes[] = {
        {"a field", [this] { control<FieldEdit>("Link_To")->setText("news.htm"); }, "~index.htm", "news.htm"},
        {"the list", [this] { QTest::mouseClick(control<ClickablePicture>("Btn_Add"), Qt::LeftButton); },
         "~index.htm", "MakeArray(2)"},
        {"a switch", toggle("No_Status_Bar"), "~index.htm", ""},
        {"the placement", toggle("Vert_Hor"), "~index.htm", ""},
        {"the colour", [this] { setColourCaption("#FF8000"); }, "~index.htm", "#FF8000"},
        {"the background", [this] { control<FieldEdit>("Btn_Bg")->setText("paper.gif"); }, "~index.htm",
         "paper.gif"},
        {"the frame layout",
         [this] { control<QPushButton>(frameLayoutButton(FrameLayout::TwoFrames))->click(); }, "~index.htm",
         "<frameset"},
        {"the page style", toggle("Modern_Pages"), "~index.htm", "<!DOCTYPE html>"},
        // Drawn first, the pictures' names in the page.
        {"the look",
         [this] {
             QTest::mouseClick(control("Btn_Look"), Qt::LeftButton);
             QTest::mouseClick(
                 findPart<LookController>(&window).lookWindow()->findChild<QWidget *>("Look_Preset_pill"),
                 Qt::LeftButton);
         },
         "~index.htm", "buttons/new-button-over@2x.png"},
    };
    int reloads = 0;
    for (const auto &row : changes) {
        const QByteArray before = readFile(row.page);
        row.change();
        EXPECT_EQ(writesOfBurst(updates), 1) << row.what;
        ASSERT_TRUE(page.waitForEvents("reload", ++reloads)) << row.what;
        EXPECT_NE(readFile(row.page), before) << row.what;
        EXPECT_TRUE(readFile(row.page).contains(row.shows)) << row.what;
    }
    EXPECT_EQ(page.events("reload"), reloads);
    EXPECT_FALSE(QFile::exists(path("index.htm")));
}

// Typing, and several changes at once, make one write and one reload; selecting another button,
// which changes the fields but not the description, makes none.
TEST_F(LivePreviewInTheWindow, OneWritePerBurst)
{
    liveTestFollowed();
    QSignalSpy updates(preview(), &LivePreview::updated);
    auto *link = control<FieldEdit>("Link_To");
    for (const char *typed : {"n", "ne", "new", "news.htm"})
        link->setText(typed);
    setColourCaption("#102030");
    EXPECT_EQ(writesOfBurst(updates), 1);
    EXPECT_TRUE(readFile("~index.htm").contains("news.htm"));
    EXPECT_TRUE(readFile("~index.htm").contains("#102030"));

    QTest::mouseClick(control<ClickablePicture>("Btn_Add"), Qt::LeftButton);
    EXPECT_EQ(writesOfBurst(updates), 1);
    pickRow(control<QListView>("List_buttons"), 0);
    pickRow(control<QListView>("List_buttons"), 1);
    EXPECT_EQ(writesOfBurst(updates), 0);
    ASSERT_TRUE(page.waitForEvents("reload", 2));
    link->setText("other.htm");
    EXPECT_EQ(writesOfBurst(updates), 1);
    ASSERT_TRUE(page.waitForEvents("reload", 3));
    EXPECT_EQ(page.events("reload"), 3);
}

// Nothing is written before a live test, nor while no page follows it; the pages follow the
// current directory, and closing the window removes every "~index.htm" they left.
TEST_F(LivePreviewInTheWindow, OnlyWhileAPageFollows)
{
    auto *link = control<FieldEdit>("Link_To");
    link->setText("first.htm");
    EXPECT_EQ(preview(), nullptr);
    EXPECT_FALSE(QFile::exists(path("~index.htm")));

    liveTest();
    QSignalSpy updates(preview(), &LivePreview::updated);
    const QByteArray live = readFile("~index.htm");
    link->setText("second.htm");
    EXPECT_EQ(writesOfBurst(updates), 0);
    EXPECT_EQ(readFile("~index.htm"), live);

    QTemporaryDir other;
    QDir::setCurrent(other.path());
    const QUrl address(QRegularExpression("url=(http://[^\"]+)\"")
                           .match(QString::fromUtf8(readFile(ForwardingPageName)))
                           .captured(1));
    ASSERT_TRUE(page.open(quint16(address.port()), address.path().replace("~index.htm", EventStreamName)));
    ASSERT_TRUE(updates.count() == 1 || updates.wait(EventStreamClient::Patience));
    EXPECT_TRUE(QFile(QDir(other.path()).filePath("~index.htm")).exists());
    EXPECT_TRUE(page.waitForEvents("reload", 1));

    // The field was changed: closing asks first.
    services.answerSaveChanges(SaveChangesAnswer::DontSave);
    window.show();
    window.close();
    EXPECT_FALSE(QFile::exists(path("~index.htm")));
    EXPECT_FALSE(QFile::exists(QDir(other.path()).filePath("~index.htm")));
    link->setText("after.htm");
    EXPECT_EQ(writesOfBurst(updates), 0);
    EXPECT_FALSE(QFile::exists(QDir(other.path()).filePath("~index.htm")));
}

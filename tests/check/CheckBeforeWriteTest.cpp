#include "live/LiveTestFiles.h"
#include "pages/GenerationRun.h"
#include "tests/check/CheckFixture.h"
#include "tests/support/ButtonList.h"
#include "tests/support/PrintQString.h"
#include "tests/support/WindowInFolderFixture.h"
#include "widgets/ClickablePicture.h"
#include "widgets/FieldEdit.h"

#include <QDir>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {
using Choice = FindingsAnswer::Choice;

// Whether an inotify descriptor of this process watches the folder at path.
bool watchedHere(const QString &path)
{
    struct stat folder = {};
    if (::stat(QFile::encodeName(path).constData(), &folder) != 0)
        return false;
    const QByteArray inode = " ino:" + QByteArray::number(quint64(folder.st_ino), 16) + " ";
    for (const QString &descriptor : QDir("/proc/self/fd").entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        const QByteArray link = QFile::encodeName("/proc/self/fd/" + descriptor);
        if (::readlink(link.constData(), target, sizeof target - 1) < 0 ||
            qstrcmp(target, "anon_inode:inotify") != 0)
            continue;
        QFile info("/proc/self/fdinfo/" + descriptor);
        if (info.open(QIODevice::ReadOnly) && info.readAll().contains(inode))
            return true;
    }
    return false;
}

struct Listed {
    bool error;
    QString mentions; // a part of the finding's text that tells it apart
};

class CheckBeforeWriteTest : public WindowInFolderFixture
{
protected:
    // The fixture's menu in the window, as a load of its scheme puts it there.
    void open(const CheckFixture &fixture)
    {
        fixture.writeInto(dir.path());
        window.loadSchemeFile(path("menu.zlk"));
        ASSERT_EQ(services.calls().size(), 0);
    }

    // "Home" with a mouse-over picture of another size and an empty link (warnings only), "News"
    // with a mouse-over picture of another size and a height of 0 (one of each), and a missing
    // background picture.
    static CheckFixture findingsFixture()
    {
        CheckFixture fixture = cleanFixture();
        fixture.menu.names << "News";
        fixture.menu.table.setEntry(1, fixture.menu.table.entry(0));
        fixture.files.insert("wide-over.gif", gifPicture({100, 31}));
        fixture.set(ButtonField::Mouse_Over, "wide-over.gif", 0);
        fixture.set(ButtonField::Link_To, "", 0);
        fixture.set(ButtonField::Mouse_Over, "wide-over.gif", 1);
        fixture.set(ButtonField::Img_Height, "0", 1);
        fixture.menu.backgroundImage = "paper.gif";
        return fixture;
    }

    void run(bool liveTest)
    {
        if (liveTest)
            click("Img_Clipboard");
        else
            click("Btn_WriteCode");
    }
};
} // namespace

// A menu without a finding is written at once: no question but the completion message, and the
// live test opens its page.
TEST_F(CheckBeforeWriteTest, CleanMenuIsWrittenWithoutAQuestion)
{
    open(cleanFixture());
    click("Btn_WriteCode");
    EXPECT_TRUE(QFile::exists(path("index.htm")));
    ASSERT_EQ(services.calls().size(), 1);
    EXPECT_EQ(services.messageTexts(), QStringList{QString::fromUtf8(CompletionMessage)});

    services.clear();
    click("Img_Clipboard");
    EXPECT_TRUE(QFile::exists(path("~index.htm")));
    ASSERT_EQ(services.calls().size(), 1);
    EXPECT_EQ(services.openedItems().size(), 1);
}

// Each run checks the folder as it is then: a picture removed after a clean write is missing at
// the next, and there again once it is back.
TEST_F(CheckBeforeWriteTest, EveryRunSeesTheFolderAsItIsNow)
{
    open(cleanFixture());
    click("Btn_WriteCode");
    ASSERT_EQ(services.messageTexts(), QStringList{QString::fromUtf8(CompletionMessage)});

    services.clear();
    const QByteArray picture = readFile("home-over.gif");
    ASSERT_TRUE(QFile::remove(path("home-over.gif")));
    services.answerFindings({Choice::Cancel});
    click("Btn_WriteCode");
    ASSERT_EQ(services.calls().size(), 1);
    const QList<FindingGroup> groups = services.calls().first().findings;
    ASSERT_EQ(groups.size(), 1);
    ASSERT_EQ(groups[0].findings.size(), 1);
    EXPECT_EQ(groups[0].findings[0].text, R"(the mouse-over picture "home-over.gif" does not exist)");

    services.clear();
    writeFile("home-over.gif", picture);
    services.answerMessage(MessageAnswer::Yes);
    click("Btn_WriteCode");
    EXPECT_EQ(services.messageTexts(),
              (QStringList{QString::fromUtf8(OverwriteQuestion), QString::fromUtf8(CompletionMessage)}));
}

// Once the event loop is idle after a change of the description, the window has looked in the
// folder its pages go to, so the check before the first write finds its pictures known.
TEST_F(CheckBeforeWriteTest, LooksInThePagesFolderOnceIdle)
{
    open(cleanFixture());
    EXPECT_FALSE(watchedHere(dir.path()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return watchedHere(dir.path()); }));
}

// The dialog gets the findings a group per button, the groups with an error first, and in each
// group the errors first.
TEST_F(CheckBeforeWriteTest, FindingsAreGroupedByButtonErrorsFirst)
{
    open(findingsFixture());
    services.answerFindings({Choice::Cancel});
    click("Btn_WriteCode");

    ASSERT_EQ(services.calls().size(), 1);
    const QList<FindingGroup> groups = services.calls().first().findings;
    const QList<std::pair<QString, QList<Listed>>> expected = {
        {"The page", {{true, "\"paper.gif\" does not exist"}}},
        {"Button 2, \"News\"",
         {{true, "the height \"0\""}, {false, "the mouse-over picture \"wide-over.gif\""}}},
        {"Button 1, \"Home\"",
         {{false, "the mouse-over picture \"wide-over.gif\""}, {false, "the link is empty"}}},
    };
    ASSERT_EQ(groups.size(), expected.size());
    for (qsizetype g = 0; g < groups.size(); ++g) {
        EXPECT_EQ(groups[g].heading, expected[g].first);
        ASSERT_EQ(groups[g].findings.size(), expected[g].second.size()) << g;
        for (qsizetype f = 0; f < groups[g].findings.size(); ++f) {
            EXPECT_EQ(groups[g].findings[f].error, expected[g].second[f].error) << g << " " << f;
            EXPECT_TRUE(groups[g].findings[f].text.contains(expected[g].second[f].mentions))
                << groups[g].findings[f].text.toStdString();
        }
    }
}

// Write anyway goes on as a run without findings does, the question about index.htm included;
// Cancel writes nothing and asks nothing more.
TEST_F(CheckBeforeWriteTest, WriteAnywayWritesCancelWritesNothing)
{
    open(findingsFixture());
    for (const Choice choice : {Choice::Cancel, Choice::WriteAnyway}) {
        SCOPED_TRACE(choice == Choice::Cancel ? "Cancel" : "Write anyway");
        services.clear();
        writeFile("index.htm", "old");
        const bool writes = choice == Choice::WriteAnyway;
        services.answerFindings({choice});
        if (writes)
            services.answerMessage(MessageAnswer::Yes);
        run(false);

        EXPECT_EQ(readFile("index.htm").startsWith("<html>\r\n"), writes);
        EXPECT_EQ(services.calls().first().kind, DesktopCall::Kind::Findings);
        const QStringList after = writes ? QStringList{QString::fromUtf8(OverwriteQuestion),
                                                       QString::fromUtf8(CompletionMessage)}
                                         : QStringList{};
        EXPECT_EQ(services.messageTexts(), after);
        EXPECT_TRUE(services.openedItems().isEmpty());
    }
}

// Findings written anyway are not asked about again while they stay the same; a new finding, or
// a Cancel before, asks again.
TEST_F(CheckBeforeWriteTest, WriteAnywayIsNotAskedAgainForTheSameFindings)
{
    open(findingsFixture());
    const auto asked = [this] {
        return std::count_if(services.calls().begin(), services.calls().end(),
                             [](const DesktopCall &call) { return call.kind == DesktopCall::Kind::Findings; });
    };
    services.answerFindings({Choice::Cancel});
    run(false);
    services.answerFindings({Choice::WriteAnyway});
    run(false);
    EXPECT_EQ(asked(), 2);

    services.clear();
    services.answerMessage(MessageAnswer::Yes);
    run(false);
    EXPECT_EQ(asked(), 0);
    EXPECT_EQ(services.messageTexts(),
              (QStringList{QString::fromUtf8(OverwriteQuestion), QString::fromUtf8(CompletionMessage)}));

    services.clear();
    click("Btn_Add");
    services.answerFindings({Choice::Cancel});
    run(false);
    EXPECT_EQ(asked(), 1);
}

// The live test never asks about findings: it writes and opens its page whatever they are (the
// page shows them).
TEST_F(CheckBeforeWriteTest, LiveTestAsksNothing)
{
    open(findingsFixture());
    click("Img_Clipboard");
    ASSERT_EQ(services.calls().size(), 1);
    EXPECT_EQ(services.calls().first().kind, DesktopCall::Kind::Open);
    EXPECT_TRUE(readFile("~index.htm").startsWith("<html>\r\n"));
}

// Choosing a finding writes nothing, selects its button and puts the focus in its field; the
// page's background picture has its own field.
TEST_F(CheckBeforeWriteTest, ChosenFindingSelectsItsButtonAndField)
{
    open(findingsFixture());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const struct {
        int group;
        int finding;
        int row;
        const char *field;
    } rows[] = {
        {1, 0, 1, "Img_Height"},
        {2, 1, 0, "Link_To"},
        {1, 1, 1, "Mouse_Over"},
        {0, 0, 1, "Btn_Bg"},
    };
    auto *list = control<QListView>("List_buttons");
    for (const auto &row : rows) {
        SCOPED_TRACE(row.field);
        services.answerFindings({Choice::GoToFinding, row.group, row.finding});
        click("Btn_WriteCode");
        EXPECT_EQ(currentRow(list), row.row);
        EXPECT_EQ(QApplication::focusWidget(), control<FieldEdit>(row.field));
        EXPECT_EQ(readFile("index.htm"), "");
        EXPECT_EQ(services.calls().size(), 1);
        services.clear();
    }
}

// A finding of the page is alone under "The page", and choosing it goes to its control: status
// texts beyond ASCII on the classic page to the status text of the first button they name, a
// background colour that is no colour code to the Colors button.
TEST_F(CheckBeforeWriteTest, APageFindingGoesToItsControl)
{
    const struct {
        const char *name;
        std::function<void(CheckFixture &)> change;
        const char *finding; // how it starts
        int row;             // selected after the choice
        const char *focus;
    } rows[] = {
        {"status texts beyond ASCII",
         [](CheckFixture &f) {
             for (const char *name : {"News", "Café"}) {
                 f.menu.names << name;
                 f.menu.table.setEntry(f.menu.names.size() - 1, f.menu.table.entry(0));
             }
             f.set(ButtonField::Status_Bar_Text, "Neuigkeiten für alle", 1);
             f.set(ButtonField::Status_Bar_Text, "Köln", 2);
         },
         R"(the status texts of buttons 2 "News" and 3 "Café" go beyond ASCII)",
         1,
         "Status_Bar_Text"},
        {"a colour code cut short",
         [](CheckFixture &f) { f.menu.colour = "#1A2B3"; },
         R"(the background colour "#1A2B3" is not a colour code)",
         0,
         "Colours_Dialog"},
    };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        CheckFixture fixture = cleanFixture();
        row.change(fixture);
        open(fixture);

        services.answerFindings({Choice::GoToFinding, 0, 0});
        click("Btn_WriteCode");

        ASSERT_EQ(services.calls().size(), 1);
        const QList<FindingGroup> groups = services.calls().first().findings;
        ASSERT_EQ(groups.size(), 1);
        EXPECT_EQ(groups[0].heading, "The page");
        ASSERT_EQ(groups[0].findings.size(), 1);
        EXPECT_TRUE(groups[0].findings[0].text.startsWith(row.finding)) << groups[0].findings[0].text.toStdString();
        EXPECT_EQ(currentRow(control<QListView>("List_buttons")), row.row);
        EXPECT_EQ(QApplication::focusWidget(), control(row.focus));
        services.clear();
    }
}

// The looks' warnings join their button's findings, as warnings, before write code and in the
// live test's findings; the pictures the window draws first are not missing. Choosing one goes
// to the button's normal picture, where its drawn pictures go.
TEST_F(CheckBeforeWriteTest, LookWarningsAtTheirButton)
{
    writeFile("page.htm", "<html></html>\n");
    writeFile("menu.zelkor", "format = 1\n\n[look]\ntext-colour = \"#FFFFFF\"\nfill-colours = [\"#1D4F91\"]\n\n"
                             "[[button]]\nname = \"Home\"\nlink = \"page.htm\"\n\n"
                             "[[button]]\nname = \"Frequently asked questions\"\nlink = \"page.htm\"\n\n"
                             "[button.look]\nwidth = 60\n[button.look.over]\nfill-colours = [\"#9999FF\"]\n");
    window.loadSchemeFile(path("menu.zelkor"));
    ASSERT_EQ(services.calls().size(), 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    services.answerFindings({Choice::GoToFinding, 0, 1});
    click("Btn_WriteCode");
    ASSERT_EQ(services.calls().size(), 1);
    const QList<FindingGroup> groups = services.calls().first().findings;
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].heading, "Button 2, \"Frequently asked questions\"");
    ASSERT_EQ(groups[0].findings.size(), 2);
    EXPECT_FALSE(groups[0].findings[0].error);
    EXPECT_TRUE(groups[0].findings[0].text.startsWith("the label \"Frequently asked questions\" needs "))
        << groups[0].findings[0].text.toStdString();
    EXPECT_FALSE(groups[0].findings[1].error);
    EXPECT_EQ(groups[0].findings[1].text,
              "text and fill of the over picture reach 2.5:1, and text needs at least 4.5:1 (WCAG 1.4.3)");
    EXPECT_EQ(currentRow(control<QListView>("List_buttons")), 1);
    EXPECT_EQ(QApplication::focusWidget(), control<FieldEdit>("Normal_Button"));
    EXPECT_TRUE(QFile::exists(path("buttons/home.png")));
    EXPECT_EQ(readFile("index.htm"), "");

    services.clear();
    click("Img_Clipboard");
    ASSERT_EQ(services.openedItems().size(), 1);
    // The opening page forwards the browser to the server's secret address.
    QFile forwarding(services.openedItems().first());
    ASSERT_TRUE(forwarding.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch address =
        QRegularExpression("url=(http://[^\"]+)\"").match(QString::fromUtf8(forwarding.readAll()));
    ASSERT_TRUE(address.hasMatch());
    const QUrl findings = QUrl(address.captured(1)).resolved(QUrl(FindingsName));
    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(findings));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }));
    const QByteArray json = reply->readAll();
    EXPECT_TRUE(json.contains("Button 2, \\\"Frequently asked questions\\\"")) << json.toStdString();
    EXPECT_TRUE(json.contains("text and fill of the over picture reach 2.5:1")) << json.toStdString();
    reply->deleteLater();
}

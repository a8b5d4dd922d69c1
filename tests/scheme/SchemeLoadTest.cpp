/*
 * Loads scheme files into the main window and checks both what a load replaces and what it must
 * leave alone. A test brings the window to a known state, writes a scheme into its temporary
 * folder, loads it, and then compares the model, the controls and the messages that the scripted
 * desktop services recorded. Answers to dialogs are queued before the action that asks for them. A
 * window holding unsaved changes asks about them before a load through the dialog, so the tests
 * that alter the window first have to provide for that question.
 */
#include "colour/ColourController.h"
#include "tests/scheme/SchemeWindowFixture.h"
#include "tests/support/FindControl.h"
#include "tests/support/SwatchColour.h"

#include "colour/ColourWindow.h"
#include "model/ColorValue.h"
#include "widgets/ClickablePicture.h"
#include "widgets/PreviewBox.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {
// A fixture that can't be opened gives an empty array, which the window refuses as holding no
// text, so the mistake shows in the checks after the load and not here.
QByteArray fixture(const QString &name)
{
    QFile file(TestFolders::fixture("scheme/fixtures/" + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SchemeLoad : public SchemeWindowFixture
{
protected:
    // A window that differs from a fresh one in everything a scheme sets.
    void setUpEarlierWork()
    {
        // TruncatedFile counts on the values of the second row: those its file lacks must still be
        // w.htm, an empty text, 11 and 21 after the load.
        setButtons({"Earlier", "Work"}, {{"e.gif", "e-over.gif", "", "", "e.htm", "E", "10", "20"},
                                         {"w.gif", "", "", "", "w.htm", "", "11", "21"}});
        control<FieldEdit>("Btn_Bg")->setText("old-bg.gif");
        findPart<ColourController>(&window).setColourCaption("#010203");
        control<QPushButton>("No_Highlight")->setChecked(true);
        control<QCheckBox>("Vert_Hor")->setChecked(false);
        // Row 1 is selected so that a load that moves to row 0 can be told from one that leaves
        // the selection alone.
        model().select(1);
    }
};
} // namespace

// Every value saved from one window comes back in another: quotes, commas, blanks, non-ASCII, empties.
TEST_F(SchemeLoad, RoundTripThroughTheWindow)
{
    const QString unicode = QString::fromUtf8("Ünïcødé € 日本");
    // Each text strains one rule of the format: a lone quote has to come back from four quotes in
    // the file, commas must not split a field, and outer blanks must survive trimming. The fourth
    // button has an empty name and no row of values.
    setButtons({R"(Say "hi")", "  a, b  ", unicode, ""},
               {{R"(")", R"("")", ",", " lead", "trail ", unicode, "", R"(a"b,c)"},
                {"", "", "", "", "", "", "", ""},
                {"x.gif", R"(",")", "\"quoted\"", "  ", "page.htm?a=1,b=2", "100%", "1", "2"}});
    control<FieldEdit>("Btn_Bg")->setText(R"( bg "q", .gif )");
    findPart<ColourController>(&window).setColourCaption("#3399FF");
    control<QPushButton>("No_On_Click")->setChecked(true);
    control<QPushButton>("No_Status_Bar")->setChecked(true);
    control<QCheckBox>("Vert_Hor")->setChecked(false);
    save(path("awkward.zlk"));

    // The second window has services of its own, so its empty list of messages speaks for the load
    // alone and not for the save in the first window.
    ScriptedDesktopServices otherServices;
    MainWindow other(otherServices, TestFolders::binaryDir() + "/");
    otherServices.answerFile(path("awkward.zlk"));
    QTest::mouseClick(findControl<ClickablePicture>(&other, "Img_OpenScheme"), Qt::LeftButton);

    expectSameDescription(other.description(), window.description());
    EXPECT_EQ(swatchColour(other), colorValue(0x33, 0x99, 0xFF));
    // The test selects nothing in the second window, so row 0 is the load's doing.
    EXPECT_EQ(currentRow(findControl<QListView>(&other, "List_buttons")), 0);
    EXPECT_TRUE(otherServices.messageTexts().isEmpty());
}

// The load dialog has the scheme settings; Cancel or an empty name changes nothing.
TEST_F(SchemeLoad, DialogAndCancel)
{
    setUpEarlierWork();
    const MenuDescription before = window.description();
    const QStringList fieldsBefore = fieldTexts();

    // A cancelled load leaves the changes unsaved, so the second click asks about them again and
    // needs its own answer.
    services.answerSaveChanges(SaveChangesAnswer::DontSave);
    services.answerFile(std::nullopt);
    click("Img_OpenScheme");
    services.answerSaveChanges(SaveChangesAnswer::DontSave);
    // An empty name is a dialog that was accepted without a file, a different answer from the
    // nullopt of Cancel above.
    services.answerFile(QString());
    click("Img_OpenScheme");

    const QList<DesktopCall> dialogs = services.callsOf(DesktopCall::Kind::OpenFile);
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_EQ(dialogs[0].file.title, "Load ZELKOR Scheme");
    EXPECT_EQ(dialogs[0].file.filter, "ZELKOR Scheme (*.zlk)|*.zlk;");
    EXPECT_EQ(dialogs[0].file.filterIndex, 1);
    EXPECT_EQ(dialogs[0].file.initDir, ".");
    expectSameDescription(window.description(), before);
    EXPECT_EQ(fieldTexts(), fieldsBefore);
    EXPECT_EQ(currentRow(control<QListView>("List_buttons")), 1);
    EXPECT_TRUE(services.messageTexts().isEmpty());
}

// A load selects button 0, focus in Normal_Button; frames, lock and later slots stay as they were.
TEST_F(SchemeLoad, SelectsTheFirstButtonAndKeepsTheRest)
{
    window.show();
    // QApplication::focusWidget() is null unless a window of the program is active, so the focus
    // check below needs this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    setUpEarlierWork();
    // Slot 2 lies past the two buttons in the file. A load that cleared the rest of the table
    // would lose this value.
    model().setValue(2, ButtonField::Link_To, "third.htm");
    control<QPushButton>("Frm_Frames(1)")->click();
    control<QPushButton>("Lock_Height_Width")->setChecked(true);
    // Focus starts in another field, so finding it in Normal_Button afterwards proves that the
    // load moved it.
    control<FieldEdit>("Link_To")->setFocus();
    writeFile("two.zlk", fixture("two-buttons.zlk"));

    loadDiscarding(path("two.zlk"));

    EXPECT_EQ(names(), (QStringList{"Home", R"(Say "hi")"}));
    EXPECT_EQ(currentRow(control<QListView>("List_buttons")), 0);
    EXPECT_EQ(QApplication::focusWidget(), control<FieldEdit>("Normal_Button"));
    const QStringList home{"home.gif",  "home-over.gif", "home-down.gif", "home-light.gif",
                           "index.htm", "Back home",     "120",           "30"};
    EXPECT_EQ(slotValues(window, 0), home);
    EXPECT_EQ(fieldTexts(), home);
    EXPECT_EQ(slotValues(window, 1), (QStringList{"news.gif", "  spaced, out  ", "", "", "news.htm",
                                                  QString::fromUtf8("Ünïcødé"), "100", "31"}));
    EXPECT_EQ(model().value(2, ButtonField::Link_To), "third.htm");
    // Three frames come from the click on Frm_Frames(1) before the load, not from the scheme.
    EXPECT_EQ(window.description().layout, FrameLayout::ThreeFrames);
    EXPECT_TRUE(control<QPushButton>("Lock_Height_Width")->isChecked());
    EXPECT_EQ(control<FieldEdit>("Btn_Bg")->text(), "paper.gif");
    EXPECT_EQ(control<QLabel>("Colour")->text(), "#3399FF");
    EXPECT_TRUE(control<QPushButton>("No_On_Click")->isChecked());
    EXPECT_FALSE(control<QPushButton>("No_Highlight")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("Vert_Hor")->isChecked());
}

// Emptying the list is no selection: the preview shows the loaded first button, not the one before.
TEST_F(SchemeLoad, PreviewShowsTheLoadedFirstButton)
{
    // The buttons name their pictures without a folder, so the pictures are copied into the test's
    // folder under the same names.
    for (const char *picture : {"home.gif", "over.gif"})
        QFile::copy(TestFolders::fixture(QStringLiteral("fixtures/pictures/") + picture), path(picture));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Row 0 is selected before the load and again after it, so a preview that refreshed only when
    // the row number differed would go on showing over.gif.
    setButtons({"Earlier"}, {{"over.gif"}});
    model().select(0);
    control<FieldEdit>("Link_To")->setFocus();
    writeFile("two.zlk", fixture("two-buttons.zlk"));

    loadDiscarding(path("two.zlk"));

    EXPECT_EQ(control<PreviewBox>("Image_Preview")->pixmap().size(), QSize(88, 31))
        << "home.gif, not over.gif";
}

// A file of only the five page lines leaves the list empty, with nothing selected.
TEST_F(SchemeLoad, PageLinesOnly)
{
    setUpEarlierWork();
    // The first line holds the background and the colour, the next three the disable switches, and
    // the fifth Vert_Hor. The earlier work turned Vert_Hor off, so finding it on comes from the 1
    // here.
    writeFile("page.zlk", crlfLines({R"("bg.gif","#000080")", "0", "0", "0", "1"}));

    loadDiscarding(path("page.zlk"));

    EXPECT_EQ(rowCount(control<QListView>("List_buttons")), 0);
    EXPECT_EQ(currentRow(control<QListView>("List_buttons")), -1);
    EXPECT_EQ(control<FieldEdit>("Btn_Bg")->text(), "bg.gif");
    EXPECT_EQ(control<QLabel>("Colour")->text(), "#000080");
    EXPECT_TRUE(control<QCheckBox>("Vert_Hor")->isChecked());
}

// The caption takes the colour text as it is; the swatch reads its hexadecimal pairs, a bad pair as 0.
TEST_F(SchemeLoad, ColourCaptionAndSwatch)
{
    // In #GG8040 the pair GG is not hexadecimal and counts as 0, while 80 and 40 are still read,
    // which gives (0, 0x80, 0x40).
    const QList<std::pair<QByteArray, ColorValue>> cases{
        {"#3399FF", colorValue(0x33, 0x99, 0xFF)},
        {"#GG8040", colorValue(0, 0x80, 0x40)},
        {"#ff8040", colorValue(0xFF, 0x80, 0x40)},
        {"", 0},
    };
    for (const auto &[colour, swatch] : cases) {
        // The swatch gets a colour that no case expects, so the 0 wanted for the empty text can't
        // be left over from before the load.
        findPart<ColourController>(&window).setColourPreview(colorValue(1, 2, 3));
        writeFile("colour.zlk", crlfLines({"\"\",\"" + colour + "\"", "0", "0", "0", "1"}));
        load(path("colour.zlk"));
        EXPECT_EQ(control<QLabel>("Colour")->text(), QString(colour));
        EXPECT_EQ(swatchColour(window), swatch) << colour.toStdString();
    }
}

// A loaded colour that differs from the caption hides the colour window; the same one leaves it up.
TEST_F(SchemeLoad, NewColourHidesTheColourWindow)
{
    window.show();
    // This is the colour that two-buttons.zlk holds, so the first load below brings no new colour
    // and the second, with #000080, does.
    findPart<ColourController>(&window).setColourCaption("#3399FF");
    writeFile("two.zlk", fixture("two-buttons.zlk"));
    writeFile("navy.zlk", crlfLines({R"("","#000080")", "0", "0", "0", "1"}));

    findControl<QPushButton>(&window, "Colours_Dialog")->click();
    // An assertion, because the pointer is dereferenced below and a null one has to end the test
    // here.
    ASSERT_TRUE(findPart<ColourController>(&window).colourWindow());
    loadDiscarding(path("two.zlk"));
    EXPECT_TRUE(findPart<ColourController>(&window).colourWindow()->isVisible())
        << "same colour as the caption";
    load(path("navy.zlk"));
    EXPECT_FALSE(findPart<ColourController>(&window).colourWindow()->isVisible());
}

// A cut file fills what it holds, a lacking value keeps the slot's old one, and slot 0 gets only its own.
TEST_F(SchemeLoad, TruncatedFile)
{
    setUpEarlierWork();
    // Five page lines, nine lines for A and three for B, 17 in all: B has its name and two of its
    // eight values.
    QList<QByteArray> lines{R"("","#000000")", "0", "0", "0", "1", R"("A")"};
    for (const char *value : {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"})
        lines << QByteArray("\"") + value + "\"";
    lines << R"("B")"
          << R"("b1")"
          << R"("b2)";
    // Dropping the last CR LF ends the file right after "b2", so the last field has to be read
    // without a line end.
    writeFile("cut.zlk", crlfLines(lines).chopped(2));

    loadDiscarding(path("cut.zlk"));

    EXPECT_EQ(names(), (QStringList{"A", "B"}));
    EXPECT_EQ(slotValues(window, 0), (QStringList{"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"}));
    // b1 and b2 come from the file. The other six are what setUpEarlierWork() put in slot 1, since
    // a missing value is not the same as an empty one.
    EXPECT_EQ(slotValues(window, 1), (QStringList{"b1", "b2", "", "", "w.htm", "", "11", "21"}));
    EXPECT_EQ(currentRow(control<QListView>("List_buttons")), 0);
    EXPECT_TRUE(services.messageTexts().isEmpty());
}

// 0 is off, 1 and 2 on, 7 keeps the switch; a disable switch brings its field along, as a toggle does.
TEST_F(SchemeLoad, SwitchValues)
{
    struct Case {
        QByteArray value;
        bool before;
        bool after;
    };
    // The value 7 appears with both starting states because keeping a switch can only be shown
    // from on and from off: a load that forced either state would fail one of the two.
    const QList<Case> cases{
        {"2", false, true}, {"1", false, true}, {"0", true, false}, {"7", true, true}, {"7", false, false}};
    // Empty before the first load, and an empty optional differs from both true and false, so the
    // first row queues an answer. The third row starts on, as the second left the switches, so no
    // question is expected and none is queued.
    std::optional<bool> loaded; // what the last load left every switch at
    for (const Case &row : cases) {
        // The casts give the braced list one element type, which a mix of QPushButton and
        // QCheckBox pointers would not have.
        for (QAbstractButton *toggle : {static_cast<QAbstractButton *>(control<QPushButton>("No_On_Click")),
                                        static_cast<QAbstractButton *>(control<QPushButton>("No_Highlight")),
                                        static_cast<QAbstractButton *>(control<QPushButton>("No_Status_Bar")),
                                        static_cast<QAbstractButton *>(control<QCheckBox>("Vert_Hor"))})
            toggle->setChecked(row.before);
        writeFile("switches.zlk",
                  crlfLines({R"("","")", row.value, row.value, row.value, row.value, R"("B")"}));

        // Switches set otherwise than the last load left them are a change.
        if (loaded != row.before)
            services.answerSaveChanges(SaveChangesAnswer::DontSave);
        load(path("switches.zlk"));
        loaded = row.after;

        const std::string shown = row.value.toStdString() + (row.before ? " from on" : " from off");
        EXPECT_EQ(control<QPushButton>("No_On_Click")->isChecked(), row.after) << shown;
        EXPECT_EQ(control<QPushButton>("No_Highlight")->isChecked(), row.after) << shown;
        EXPECT_EQ(control<QPushButton>("No_Status_Bar")->isChecked(), row.after) << shown;
        EXPECT_EQ(control<QCheckBox>("Vert_Hor")->isChecked(), row.after) << shown;
        // isHidden() reports a field that was itself hidden, even while its window is not shown;
        // isVisible() would be false in both cases then. HighLight is checked for being disabled
        // instead.
        EXPECT_EQ(control<FieldEdit>("On_Click")->isHidden(), row.after) << shown;
        EXPECT_EQ(control<FieldEdit>("HighLight")->isEnabled(), !row.after) << shown;
        EXPECT_EQ(control<FieldEdit>("Status_Bar_Text")->isHidden(), row.after) << shown;
    }
}

// A list past the table is saved whole; loading keeps the first 51 and says how many were left out.
TEST_F(SchemeLoad, MoreButtonsThanTheTable)
{
    QStringList many;
    for (int k = 0; k < 53; ++k)
        many << QStringLiteral("B%1").arg(k);
    setButtons(many, {});
    // Slot 50 is the last of the 51, so its value shows that the load reaches the end of the
    // table.
    model().setValue(50, ButtonField::Normal_Button, "last.gif");
    save(path("many.zlk"));
    // Buttons past the table take nine lines each like the others: 5 + 53 * 9 = 482.
    EXPECT_EQ(readFile("many.zlk").count("\r\n"), 5 + 53 * 9);

    // Drops the message of the save, so that the comparison below sees what the load alone
    // reports.
    services.clear();
    load(path("many.zlk"));

    EXPECT_EQ(names(), many.mid(0, 51));
    EXPECT_EQ(model().value(50, ButtonField::Normal_Button), "last.gif");
    EXPECT_EQ(services.messageTexts(),
              QStringList{path("many.zlk") +
                          " holds more buttons than a menu can have: the first 51 were loaded, 2 left out."});
}

// A file that is no scheme, or can't be read, is refused with a message and the window keeps all.
TEST_F(SchemeLoad, RefusedFilesChangeNothing)
{
    setUpEarlierWork();
    writeFile("empty.zlk", "");
    writeFile("one-field.zlk", crlfLines({R"("just one")", "0", "0", "0", "1"}));
    // The explicit length of 11 keeps the NUL bytes, the first of which would otherwise end the
    // array after four bytes.
    writeFile("binary.zlk", QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11));
    writeSparseScheme(path("huge.zlk"));
    writeTooLargeScheme(path("large.zlk"));
    const QString folder = path("folder.zlk");
    // The folder has a scheme's ending, so the refusal has to come from what it is and not from
    // its name.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.zlk"));
    const MenuDescription before = window.description();
    const QStringList fieldsBefore = fieldTexts();
    const ColorValue swatchBefore = swatchColour(window);

    // The messages are beginnings, compared with startsWith(), because some go on with further
    // detail, such as the system's own words after "No such file".
    const QList<std::pair<QString, QString>> cases{
        {path("empty.zlk"), path("empty.zlk") + " is not a ZELKOR scheme: it holds no text."},
        {path("one-field.zlk"), path("one-field.zlk") + " is not a ZELKOR scheme: its first line"},
        {path("binary.zlk"), path("binary.zlk") + " is not a ZELKOR scheme: it holds NUL bytes."},
        {path("huge.zlk"), path("huge.zlk") + " is not a ZELKOR scheme: it holds NUL bytes."},
        {path("large.zlk"),
         path("large.zlk") + " is too large to load: a menu holds at most 64 MiB of text."},
        {path("missing.zlk"), "Could not read " + path("missing.zlk") + ": No such file"},
        {folder, "Could not read " + folder + ": it is a folder."},
    };
    for (const auto &[file, message] : cases) {
        services.clear();
        // A refused load leaves the earlier work unsaved, so each file in turn meets a window with
        // changes to discard.
        loadDiscarding(file);
        ASSERT_EQ(services.messageTexts().size(), 1) << file.toStdString();
        EXPECT_TRUE(services.messageTexts()[0].startsWith(message))
            << services.messageTexts()[0].toStdString();
        expectSameDescription(window.description(), before);
        EXPECT_EQ(fieldTexts(), fieldsBefore) << file.toStdString();
        EXPECT_EQ(currentRow(control<QListView>("List_buttons")), 1) << file.toStdString();
        EXPECT_EQ(swatchColour(window), swatchBefore) << file.toStdString();
    }
}

// A scheme written on an older system in Windows-1252 loads with its accents and signs.
TEST_F(SchemeLoad, Windows1252File)
{
    writeFile("old.zlk", fixture("windows-1252.zlk"));

    load(path("old.zlk"));

    EXPECT_EQ(control<FieldEdit>("Btn_Bg")->text(), QString::fromUtf8("fond café.jpg"));
    EXPECT_EQ(names(), QStringList{QString::fromUtf8("Accueil €")});
    EXPECT_EQ(model().value(0, ButtonField::HighLight), QString::fromUtf8("lumière.gif"));
    // The curly quotes, the dash and the euro sign lie between 0x80 and 0x9F in Windows-1252,
    // where Latin-1 has control characters, so reading the file as Latin-1 would fail here even
    // with the accents right.
    EXPECT_EQ(model().value(0, ButtonField::Status_Bar_Text),
              QString::fromUtf8("Page d’accueil – “bienvenue”"));
}

// Loading a named file, as `zelkor FILE.zlk` does, asks nothing and leaves the current directory.
TEST_F(SchemeLoad, NamedFileWithoutDialog)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("elsewhere"));
    // The file lies in a subfolder so that a load that switched to the scheme's folder would show
    // in the last check.
    writeFile("elsewhere/two.zlk", fixture("two-buttons.zlk"));

    window.loadSchemeFile(path("elsewhere/two.zlk"));

    EXPECT_EQ(names(), (QStringList{"Home", R"(Say "hi")"}));
    EXPECT_TRUE(services.calls().isEmpty());
    // Both sides are canonical paths, since a temporary folder reached through a symbolic link
    // would otherwise compare as different.
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(dir.path()).canonicalPath());
}

#include "desktop/QtDesktopServices.h"
#include "tests/support/WhenShown.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QScrollBar>
#include <QScreen>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <ostream>

// Texts in failure messages as texts, not as bytes.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {
void press(QDialog *dialog, QDialogButtonBox::StandardButton button)
{
    dialog->findChild<QDialogButtonBox *>()->button(button)->click();
}

// Sets a channel of the colour dialog as the user does, in the spin box beside its caption.
void setChannel(QColorDialog *dialog, const QString &caption, int value)
{
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->text().remove(u'&') == caption) {
            auto *spin = qobject_cast<QSpinBox *>(label->buddy());
            ASSERT_NE(spin, nullptr) << caption.toStdString();
            spin->selectAll();
            QTest::keyClicks(spin, QString::number(value));
            return;
        }
    }
    ADD_FAILURE() << "no channel " << caption.toStdString();
}

// A user's double click: the first click, then the second, which Qt reports as the double click.
void doubleClick(QAbstractItemView *view, QPoint at)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

const int BothFlags = ColourDialogSettings::RgbInit | ColourDialogSettings::FullOpen;
} // namespace

// The colour dialog starts from the given colour and shows Qt's whole dialog when the flags say
// so; the channels the user sets come back with red in the low byte; Cancel chooses nothing.
TEST(QtColourDialog, StartsFromTheColourAndGivesTheChannels)
{
    QtDesktopServices services;
    const ColorValue given = colorValue(0x12, 0x34, 0x56);
    const struct {
        const char *name;
        int flags;
        bool accept;
        std::optional<ColorValue> expected;
        QColor shownFirst;
        bool wholeDialog;
    } rows[] = {
        {"flags 3, OK", BothFlags, true, colorValue(10, 20, 30), QColor(0x12, 0x34, 0x56), true},
        {"flags 3, Cancel", BothFlags, false, std::nullopt, QColor(0x12, 0x34, 0x56), true},
        {"no flags, OK", 0, true, colorValue(10, 20, 30), QColor(Qt::white), false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QColor shownFirst;
        bool wholeDialog = false;
        whenShown<QColorDialog>([&](QColorDialog *dialog) {
            shownFirst = dialog->currentColor();
            wholeDialog = dialog->testOption(QColorDialog::DontUseNativeDialog);
            setChannel(dialog, "Red:", 10);
            setChannel(dialog, "Green:", 20);
            setChannel(dialog, "Blue:", 30);
            press(dialog, row.accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        });
        EXPECT_EQ(services.colourDialog(nullptr, {given, row.flags}), row.expected);
        EXPECT_EQ(shownFirst, row.shownFirst);
        EXPECT_EQ(wholeDialog, row.wholeDialog);
    }
}

// The message box shows its text under its title, "Zelkor" without one, and answers with the
// button pressed: OK alone, or Yes and No with Yes the default and Escape taken as No.
TEST(QtMessageBox, AnswersWithTheButtonPressed)
{
    QtDesktopServices services;
    const struct {
        MessageButtons buttons;
        QString title;
        std::optional<QMessageBox::StandardButton> pressed; // none: Escape
        MessageAnswer expected;
        QString shownTitle;
        QMessageBox::StandardButtons shownButtons;
    } rows[] = {
        {MessageButtons::Ok, "", QMessageBox::Ok, MessageAnswer::Ok, "Zelkor", QMessageBox::Ok},
        {MessageButtons::YesNo, "Replace", QMessageBox::Yes, MessageAnswer::Yes, "Replace",
         QMessageBox::Yes | QMessageBox::No},
        {MessageButtons::YesNo, "", QMessageBox::No, MessageAnswer::No, "Zelkor",
         QMessageBox::Yes | QMessageBox::No},
        {MessageButtons::YesNo, "", std::nullopt, MessageAnswer::No, "Zelkor",
         QMessageBox::Yes | QMessageBox::No},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.shownTitle.toStdString() + " " + std::to_string(int(row.expected)));
        QString text;
        QString title;
        QMessageBox::StandardButtons buttons;
        bool yesIsDefault = false;
        whenShown<QMessageBox>([&](QMessageBox *box) {
            text = box->text();
            title = box->windowTitle();
            buttons = box->standardButtons();
            const QAbstractButton *yes = box->button(QMessageBox::Yes);
            yesIsDefault = yes && box->defaultButton() == yes;
            if (row.pressed)
                box->button(*row.pressed)->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_EQ(services.messageBox(nullptr, "index.htm exists.", row.buttons, row.title), row.expected);
        EXPECT_EQ(text, "index.htm exists.");
        EXPECT_EQ(title, row.shownTitle);
        EXPECT_EQ(buttons, row.shownButtons);
        EXPECT_EQ(yesIsDefault, row.buttons == MessageButtons::YesNo);
    }
}

// The input box shows its prompt, title and default text; OK gives what was typed, Cancel gives
// an empty text even after typing.
TEST(QtInputBox, OkGivesTheTextCancelGivesNothing)
{
    QtDesktopServices services;
    const struct {
        const char *typed;
        QDialogButtonBox::StandardButton pressed;
        QString expected;
    } rows[] = {
        {"Home page", QDialogButtonBox::Ok, "Home page"},
        {"Home page", QDialogButtonBox::Cancel, ""},
        {"", QDialogButtonBox::Ok, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.typed) + (row.pressed == QDialogButtonBox::Ok ? " OK" : " Cancel"));
        QString prompt;
        QString title;
        QString shownFirst;
        whenShown<QInputDialog>([&](QInputDialog *dialog) {
            prompt = dialog->labelText();
            title = dialog->windowTitle();
            shownFirst = dialog->textValue();
            QTest::keyClicks(dialog->findChild<QLineEdit *>(), row.typed);
            press(dialog, row.pressed);
        });
        EXPECT_EQ(services.inputBox(nullptr, "Enter the new name", "Change the name", ""), row.expected);
        EXPECT_EQ(prompt, "Enter the new name");
        EXPECT_EQ(title, "Change the name");
        EXPECT_EQ(shownFirst, "");
    }
}

// The question before changes are lost shows its text under "Zelkor" with Save, Don't Save and
// Cancel, Save the default, and answers with the button pressed; Escape is Cancel.
TEST(QtSaveChangesBox, AnswersWithTheButtonPressed)
{
    QtDesktopServices services;
    const struct {
        QString pressed; // the button's text; empty: Escape
        SaveChangesAnswer expected;
    } rows[] = {
        {"Save", SaveChangesAnswer::Save},
        {"Don't Save", SaveChangesAnswer::DontSave},
        {"Cancel", SaveChangesAnswer::Cancel},
        {"", SaveChangesAnswer::Cancel},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.pressed.toStdString());
        QString text;
        QString title;
        QStringList buttonTexts;
        QString defaultText;
        whenShown<QMessageBox>([&](QMessageBox *box) {
            text = box->text();
            title = box->windowTitle();
            QAbstractButton *pressed = nullptr;
            for (QAbstractButton *button : box->findChild<QDialogButtonBox *>()->buttons()) {
                buttonTexts << button->text().remove(u'&');
                if (buttonTexts.last() == row.pressed)
                    pressed = button;
            }
            defaultText = box->defaultButton() ? box->defaultButton()->text().remove(u'&') : QString();
            if (pressed)
                pressed->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_EQ(services.saveChangesBox(nullptr, "Save the changes to menu.zlk?"), row.expected);
        EXPECT_EQ(text, "Save the changes to menu.zlk?");
        EXPECT_EQ(title, "Zelkor");
        buttonTexts.sort();
        EXPECT_EQ(buttonTexts, (QStringList{"Cancel", "Don't Save", "Save"}));
        EXPECT_EQ(defaultText, "Save");
    }
}

// The findings dialog lists each group under its heading, a finding's severity before its text,
// with "Write anyway" and "Cancel"; a finding chosen by a double click or Enter is the answer
// (Enter does not fall through to a button), a heading is none, Escape is Cancel.
TEST(QtFindingsDialog, ListsTheGroupsAndAnswersWithTheChoice)
{
    QtDesktopServices services;
    const QList<FindingGroup> groups = {
        {"The page", {{true, "the background picture \"paper.gif\" does not exist"}}},
        {"Button 1, \"Home\"",
         {{true, "the height \"0\" is not a positive whole number"}, {false, "the link is empty"}}},
    };
    using Choice = FindingsAnswer::Choice;
    enum class Act { WriteAnyway, Cancel, Escape, DoubleClick, Enter, HeadingThenCancel };
    const struct {
        const char *name;
        Act act;
        int group, finding; // the finding acted on
        FindingsAnswer expected;
    } rows[] = {
        {"Write anyway", Act::WriteAnyway, -1, -1, {Choice::WriteAnyway}},
        {"Cancel", Act::Cancel, -1, -1, {Choice::Cancel}},
        {"Escape", Act::Escape, -1, -1, {Choice::Cancel}},
        {"double click", Act::DoubleClick, 1, 1, {Choice::GoToFinding, 1, 1}},
        {"Enter", Act::Enter, 1, 0, {Choice::GoToFinding, 1, 0}},
        {"a heading, then Cancel", Act::HeadingThenCancel, 1, -1, {Choice::Cancel}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QStringList shown;
        QStringList buttons;
        QString title, summary, current;
        whenShown<QDialog>([&](QDialog *dialog) {
            title = dialog->windowTitle();
            summary = dialog->findChild<QLabel *>("findingsSummary")->text();
            auto *list = dialog->findChild<QTreeWidget *>("findingsList");
            current = list->currentItem()->text(0);
            for (int g = 0; g < list->topLevelItemCount(); ++g) {
                shown << list->topLevelItem(g)->text(0);
                for (int f = 0; f < list->topLevelItem(g)->childCount(); ++f)
                    shown << "  " + list->topLevelItem(g)->child(f)->text(0);
            }
            for (const QPushButton *button : dialog->findChildren<QPushButton *>())
                buttons << button->text();
            QTreeWidgetItem *heading = list->topLevelItem(std::max(row.group, 0));
            QTreeWidgetItem *item = row.finding >= 0 ? heading->child(row.finding) : heading;
            const QPoint centre = list->visualItemRect(item).center();
            switch (row.act) {
            case Act::WriteAnyway: dialog->findChild<QPushButton *>("writeAnyway")->click(); break;
            case Act::Cancel: dialog->findChild<QPushButton *>("cancel")->click(); break;
            case Act::Escape: QTest::keyClick(list, Qt::Key_Escape); break;
            case Act::DoubleClick: doubleClick(list, centre); break;
            case Act::Enter:
                list->setCurrentItem(item);
                QTest::keyClick(list, Qt::Key_Return);
                break;
            case Act::HeadingThenCancel:
                doubleClick(list, centre);
                EXPECT_TRUE(dialog->isVisible());
                dialog->findChild<QPushButton *>("cancel")->click();
                break;
            }
        });
        EXPECT_EQ(services.findingsDialog(nullptr, groups), row.expected);
        EXPECT_EQ(title, "Check before writing");
        // Enter goes to the first finding straight away.
        EXPECT_EQ(current, "Error: the background picture \"paper.gif\" does not exist");
        EXPECT_EQ(summary, "The check found 2 errors and 1 warning in the pages about to be written.\n"
                           "Double-click a finding to go to its field.");
        EXPECT_EQ(
            shown,
            QStringList({"The page", "  Error: the background picture \"paper.gif\" does not exist",
                         "Button 1, \"Home\"", "  Error: the height \"0\" is not a positive whole number",
                         "  Warning: the link is empty"}));
        EXPECT_EQ(buttons, QStringList({"Write anyway", "Cancel"}));
    }
}

// A finding longer than the screen is wide wraps in the dialog: all of it shows, on more than one
// line, with nothing to scroll sideways; the dialog stays within the screen.
TEST(QtFindingsDialog, LongFindingsWrap)
{
    QtDesktopServices services;
    QString longText = "the status texts of buttons";
    for (int button = 1; button <= 40; ++button)
        longText += QString(" %1 \"Button number %1\",").arg(button);
    const QList<FindingGroup> groups = {{"The page", {{false, longText}}},
                                        {"Button 1, \"Home\"", {{false, "the link is empty"}}}};
    const int screenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    int dialogWidth = 0, scrollRange = -1, longHeight = 0, shortHeight = 0, rightEdge = 0, viewportWidth = 0;
    int lastBottom = 0, viewportHeight = 0;
    whenShown<QDialog>([&](QDialog *dialog) {
        auto *list = dialog->findChild<QTreeWidget *>("findingsList");
        dialogWidth = dialog->frameGeometry().width();
        scrollRange = list->horizontalScrollBar()->maximum();
        const QRect longRow = list->visualItemRect(list->topLevelItem(0)->child(0));
        longHeight = longRow.height();
        shortHeight = list->visualItemRect(list->topLevelItem(1)->child(0)).height();
        rightEdge = longRow.right();
        viewportWidth = list->viewport()->width();
        lastBottom = list->visualItemRect(list->topLevelItem(1)->child(0)).bottom();
        viewportHeight = list->viewport()->height();
        dialog->findChild<QPushButton *>("cancel")->click();
    });
    services.findingsDialog(nullptr, groups);

    EXPECT_LE(dialogWidth, screenWidth);
    EXPECT_EQ(scrollRange, 0);
    EXPECT_LT(rightEdge, viewportWidth);
    EXPECT_GT(longHeight, 2 * shortHeight) << "wrapped over several lines";
    EXPECT_LT(lastBottom, viewportHeight) << "every finding shows without scrolling";
}

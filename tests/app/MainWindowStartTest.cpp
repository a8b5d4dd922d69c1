#include "editor/JSRoll.h"
#include "tests/support/ScriptedDesktopServices.h"
#include "tests/support/TestFolders.h"
#include "widgets/FieldEdit.h"

#include "BuildSettings.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {
QList<FieldEdit *> buttonFields(const JSRoll &window)
{
    return {window.Normal_Button, window.Mouse_Over,      window.On_Click,  window.HighLight,
            window.Link_To,       window.Status_Bar_Text, window.Img_Width, window.Img_Height};
}
} // namespace

// A new window holds one selected "New Button" with empty fields and the default page options.
TEST(MainWindowStart, OneNewButtonAndDefaultOptions)
{
    ScriptedDesktopServices services;
    JSRoll window(services, TestFolders::binaryDir() + "/");

    ASSERT_EQ(window.List_buttons->count(), 1);
    EXPECT_EQ(window.List_buttons->item(0)->text(), "New Button");
    EXPECT_EQ(window.List_buttons->currentRow(), 0);
    for (const FieldEdit *field : buttonFields(window))
        EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
    EXPECT_TRUE(window.Btn_Bg->text().isEmpty());
    EXPECT_EQ(window.Colour->text(), "#000000");
    EXPECT_EQ(window.colourPreview(), 0);
    EXPECT_TRUE(window.Vert_Hor->isChecked());
    EXPECT_EQ(window.frameLayout(), FrameLayout::NoFrames);
    EXPECT_TRUE(window.Frm_Frames[3]->isChecked());
    for (const QPushButton *toggle :
         {window.No_Highlight, window.No_On_Click, window.No_Status_Bar, window.Lock_Height_Width})
        EXPECT_FALSE(toggle->isChecked()) << toggle->objectName().toStdString();
    EXPECT_FALSE(window.LiveTest);
    EXPECT_EQ(window.AppFolder, TestFolders::binaryDir() + "/");
    EXPECT_EQ(window.Table, ButtonTable{});
    EXPECT_TRUE(services.calls().isEmpty());
}

// The caption names the maker; the window has a fixed size and every control lies inside it.
TEST(MainWindowStart, FixedWindowHoldsEveryControl)
{
    ScriptedDesktopServices services;
    JSRoll window(services, TestFolders::binaryDir() + "/");

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zelkor v.2.0 by ") + BuildSettings::MakerEmail + " - " +
                                        BuildSettings::MakerSite);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.size(), QSize(566, 409));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    const QRect inside = window.rect();
    for (const QWidget *control : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(inside.contains(control->geometry())) << control->objectName().toStdString();
}

// Once shown, the focus is in the first field of the form.
TEST(MainWindowStart, FocusStartsInNormalButton)
{
    ScriptedDesktopServices services;
    JSRoll window(services, TestFolders::binaryDir() + "/");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), window.Normal_Button);
}

// Closing a window that ran no live test leaves the current directory as it was.
TEST(MainWindowStart, ClosingWithoutLiveTestTouchesNothing)
{
    QTemporaryDir dir;
    const CurrentDirectoryGuard guard(dir.path());
    QFile foreign(dir.filePath("~index.htm"));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.close();

    ScriptedDesktopServices services;
    {
        JSRoll window(services, TestFolders::binaryDir() + "/");
        window.show();
        window.close();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"~index.htm"});
}

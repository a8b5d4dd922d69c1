/*
 * Checks the state of a freshly built main window: its default contents, its fixed size, its first
 * focus, and that closing it leaves files alone. Each test builds its own MainWindow over a
 * ScriptedDesktopServices and looks its controls up by object name. The services are declared
 * before the window that refers to them, so they are destroyed after it.
 */
#include "editor/MainWindow.h"
#include "model/MenuModel.h"
#include "tests/support/ButtonFields.h"
#include "tests/support/ButtonList.h"
#include "tests/support/FindControl.h"
#include "tests/support/ScriptedDesktopServices.h"
#include "tests/support/SwatchColour.h"
#include "tests/support/TestFolders.h"
#include "widgets/FieldEdit.h"
#include "widgets/PreviewBox.h"

#include "BuildSettings.h"

#include <QCheckBox>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// A new window holds one selected "New Button" with empty fields and the default page options.
TEST(MainWindowStart, OneNewButtonAndDefaultOptions)
{
    ScriptedDesktopServices services;
    // The application folder is the one with the test binaries, where the preview check below also
    // reads jsicon.jpg.
    MainWindow window(services, TestFolders::binaryDir() + "/");

    // An ASSERT, so that the checks of row 0 do not run on an empty list.
    ASSERT_EQ(rowCount(findControl<QListView>(&window, "List_buttons")), 1);
    EXPECT_EQ(rowText(findControl<QListView>(&window, "List_buttons"), 0), "New Button");
    EXPECT_EQ(currentRow(findControl<QListView>(&window, "List_buttons")), 0);
    for (const FieldEdit *field : buttonFieldsOf(&window))
        EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
    EXPECT_TRUE(findControl<FieldEdit>(&window, "Btn_Bg")->text().isEmpty());
    EXPECT_EQ(findControl<QLabel>(&window, "Colour")->text(), "#000000");
    EXPECT_EQ(swatchColour(window), 0);
    EXPECT_TRUE(findControl<QCheckBox>(&window, "Vert_Hor")->isChecked());
    EXPECT_EQ(window.description().layout, FrameLayout::NoFrames);
    // Member 3 is the button for no frames, in step with the layout checked above.
    EXPECT_TRUE(findControl<QPushButton>(&window, "Frm_Frames(3)")->isChecked());
    for (const QPushButton *toggle :
         {findControl<QPushButton>(&window, "No_Highlight"), findControl<QPushButton>(&window, "No_On_Click"),
          findControl<QPushButton>(&window, "No_Status_Bar"),
          findControl<QPushButton>(&window, "Lock_Height_Width")})
        EXPECT_FALSE(toggle->isChecked()) << toggle->objectName().toStdString();
    // The preview shows AppFolder's "jsicon.jpg".
    EXPECT_EQ(findControl<PreviewBox>(&window, "Image_Preview")->pixmap().size(),
              QImageReader(TestFolders::binaryDir() + "/jsicon.jpg").size());
    // Compares the whole table with a default-made one, so it also covers values that no control
    // shows.
    EXPECT_EQ(findPart<MenuModel>(&window).table(), ButtonTable{});
    // Building the window must neither ask the user nor open anything.
    EXPECT_TRUE(services.calls().isEmpty());
}

// The caption names the maker; the window has a fixed size and every control lies inside it.
TEST(MainWindowStart, FixedWindowHoldsEveryControl)
{
    ScriptedDesktopServices services;
    MainWindow window(services, TestFolders::binaryDir() + "/");

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zelkor v.2.0 by ") + BuildSettings::MakerEmail + " - " +
                                        BuildSettings::MakerSite);
    // Equal minimum and maximum sizes are what keep the user from resizing it.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.size(), QSize(566, 409));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    const QRect inside = window.rect();
    // Direct children only, because geometry() is relative to the parent and a deeper widget's
    // would not compare with the window's rectangle. Hidden controls, such as hover twins, are
    // found and checked too.
    for (const QWidget *control : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(inside.contains(control->geometry())) << control->objectName().toStdString();
}

// Once shown, the focus is in the first field of the form.
TEST(MainWindowStart, FocusStartsInNormalButton)
{
    ScriptedDesktopServices services;
    MainWindow window(services, TestFolders::binaryDir() + "/");
    window.show();
    // The application has no focus widget until one of its windows is active, so the check has to
    // wait for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), findControl<FieldEdit>(&window, "Normal_Button"));
}

// Closing a window that ran no live test leaves the current directory as it was.
TEST(MainWindowStart, ClosingWithoutLiveTestTouchesNothing)
{
    QTemporaryDir dir;
    // Declared after dir, so it is destroyed before the temporary folder is removed.
    const CurrentDirectoryGuard guard(dir.path());
    QFile foreign(dir.filePath("~index.htm"));
    // Opening for writing creates the file; it stays empty, as only its name is checked.
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.close();

    ScriptedDesktopServices services;
    {
        // The inner block ends the window's life before the folder is listed, so the check covers
        // its destructor as well as close().
        MainWindow window(services, TestFolders::binaryDir() + "/");
        window.show();
        window.close();
    }
    // An exact match: the file must still be there and no other may have been added. QDir::Files
    // leaves folders and hidden files out of the list.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"~index.htm"});
}

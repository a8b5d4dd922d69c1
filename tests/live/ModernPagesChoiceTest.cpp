// The main window's Modern_Pages toggle: its start state from the program's settings, the pages
// the write code and the live test write with it and without it, the choice kept for the next
// window and never written into a scheme.
#include "editor/MainWindow.h"
#include "pages/GenerationRun.h"
#include "tests/support/ButtonFields.h"
#include "tests/support/FindControl.h"
#include "tests/support/FrameLayoutButton.h"
#include "tests/support/ScriptedDesktopServices.h"
#include "tests/support/TestFolders.h"
#include "widgets/ClickablePicture.h"

#include <QMap>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>

namespace {
// Where the program keeps the choice; the test's own settings folder (tests/support's mains).
QSettings programSettings()
{
    return QSettings(QStringLiteral("Zelkor"), QStringLiteral("Zelkor"));
}

QMap<QString, QByteArray> byName(const QList<PageFile> &pages)
{
    QMap<QString, QByteArray> files;
    for (const PageFile &page : pages)
        files.insert(page.name, page.bytes);
    return files;
}

class ModernPagesChoice : public ::testing::Test
{
protected:
    // Each test starts without a saved choice, before its first window reads it.
    ModernPagesChoice() { programSettings().clear(); }

    std::unique_ptr<MainWindow> newWindow()
    {
        return std::make_unique<MainWindow>(services, TestFolders::binaryDir() + "/");
    }

    static QPushButton *toggle(const MainWindow &window)
    {
        return findControl<QPushButton>(&window, "Modern_Pages");
    }

    // What one click on the picture writes into a folder of its own.
    QMap<QString, QByteArray> writtenBy(MainWindow &window, const char *picture)
    {
        QTemporaryDir folder;
        const CurrentDirectoryGuard guard(folder.path());
        // The button's pictures are in no folder: the write code goes on past their findings, of
        // which the live test asks nothing.
        services.answerEveryFindings({FindingsAnswer::Choice::WriteAnyway});
        QTest::mouseClick(findControl<ClickablePicture>(&window, picture), Qt::LeftButton);
        return TestFolders::filesIn(folder.path());
    }

    CurrentDirectoryGuard guard; // the scheme dialogs move the current directory
    QTemporaryDir schemeDir;
    ScriptedDesktopServices services;
};
} // namespace

// A window starts with the toggle pressed exactly when the saved style is "modern".
TEST_F(ModernPagesChoice, StartStateFromTheSetting)
{
    const struct {
        const char *saved; // nullptr: nothing saved
        bool pressed;
    } cases[] = {{nullptr, false}, {"classic", false}, {"modern", true}, {"Modern", false}, {"", false}};
    for (const auto &[saved, pressed] : cases) {
        SCOPED_TRACE(saved ? saved : "nothing saved");
        if (saved)
            programSettings().setValue("pages/style", QString::fromUtf8(saved));
        else
            programSettings().clear();
        EXPECT_EQ(toggle(*newWindow())->isChecked(), pressed);
    }
}

// A click on the toggle makes the write code and the live test write the modern pages; the next
// click brings back the classic pages, byte for byte what the classic writer gives.
TEST_F(ModernPagesChoice, ClicksChooseThePagesBothRunsWrite)
{
    const std::unique_ptr<MainWindow> window = newWindow();
    findControl<QPushButton>(window.get(), frameLayoutButton(FrameLayout::TwoFrames))->click();
    const QStringList values{"home.gif",
                             "home_over.gif",
                             "home_click.gif",
                             "home_light.gif",
                             "home.htm",
                             "Back \"home\" & <start>",
                             "100",
                             "30"};
    for (int field = 0; field < values.size(); ++field)
        buttonFieldsOf(window.get())[field]->setText(values[field]);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    const PageStyle styles[] = {PageStyle::Classic, PageStyle::Modern, PageStyle::Classic};
    for (std::size_t step = 0; step < std::size(styles); ++step) {
        SCOPED_TRACE(step);
        if (step > 0)
            QTest::mouseClick(toggle(*window), Qt::LeftButton);
        EXPECT_EQ(toggle(*window)->isChecked(), styles[step] == PageStyle::Modern);
        const QMap<QString, QByteArray> written = writtenBy(*window, "Btn_WriteCode");
        EXPECT_EQ(written, byName(generatedPages(window->description(), false, styles[step])));
        EXPECT_EQ(written.value("index.htm").startsWith("<!DOCTYPE html>"),
                  styles[step] == PageStyle::Modern);
        QMap<QString, QByteArray> live = writtenBy(*window, "Img_Clipboard");
        live.remove("~live-test.htm"); // the page that forwards the browser to the server
        EXPECT_EQ(live, byName(generatedPages(window->description(), true, styles[step])));
    }
    EXPECT_TRUE(services.allAnswersUsed());
}

// The choice is saved as it is made: the next window starts with it, whichever it was.
TEST_F(ModernPagesChoice, NextWindowStartsWithTheLastChoice)
{
    std::unique_ptr<MainWindow> window = newWindow();
    for (const bool pressed : {true, false}) {
        SCOPED_TRACE(pressed ? "pressed" : "released");
        toggle(*window)->click();
        window = newWindow();
        EXPECT_EQ(toggle(*window)->isChecked(), pressed);
        EXPECT_EQ(writtenBy(*window, "Btn_WriteCode").value("index.htm").startsWith("<!DOCTYPE html>"),
                  pressed);
    }
}

// A scheme holds no trace of the choice, and loading one leaves the choice as it is.
TEST_F(ModernPagesChoice, SchemesNeitherHoldNorChangeIt)
{
    const std::unique_ptr<MainWindow> window = newWindow();
    const QString scheme = schemeDir.filePath("menu.zlk");
    const auto saveScheme = [&] {
        services.answerFile(scheme);
        QTest::mouseClick(findControl<ClickablePicture>(window.get(), "Img_SaveScheme"), Qt::LeftButton);
        return TestFolders::filesIn(schemeDir.path()).value("menu.zlk");
    };
    const QByteArray classic = saveScheme();
    ASSERT_FALSE(classic.isEmpty());
    toggle(*window)->click();
    EXPECT_EQ(saveScheme(), classic);

    services.answerFile(scheme);
    QTest::mouseClick(findControl<ClickablePicture>(window.get(), "Img_OpenScheme"), Qt::LeftButton);
    EXPECT_TRUE(toggle(*window)->isChecked());
    EXPECT_EQ(programSettings().value("pages/style"), "modern");
    EXPECT_TRUE(services.allAnswersUsed());
}

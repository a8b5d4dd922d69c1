#include "desktop/QtDesktopServices.h"
#include "tests/support/TestFolders.h"
#include "tests/support/WhenShown.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Texts in failure messages as texts, not as bytes.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {
// What the user sees of a file dialog.
struct ShownDialog {
    QString title;
    QStringList filterChoices;
    QString selectedChoice;
    QString defaultSuffix;
    QString fileName;
    QStringList nameFilters; // with their patterns
};

// Notes what the next file dialog shows, then cancels it.
void noteAndCancel(ShownDialog &shown)
{
    whenShown<QFileDialog>([&shown](QFileDialog *dialog) {
        shown.title = dialog->windowTitle();
        if (const auto *choices = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
            for (int i = 0; i < choices->count(); ++i)
                shown.filterChoices << choices->itemText(i);
            shown.selectedChoice = choices->currentText();
        }
        shown.defaultSuffix = dialog->defaultSuffix();
        shown.fileName = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        shown.nameFilters = dialog->nameFilters();
        dialog->reject();
    });
}
} // namespace

// The file dialogs offer each filter choice under its own description, the first one selected;
// the save dialog proposes its name and adds the default extension; Cancel chooses nothing.
TEST(QtFileDialog, ShowsTheDescriptionsOfTheFilter)
{
    QTemporaryDir dir;
    const CurrentDirectoryGuard guard(dir.path());
    QtDesktopServices services;
    const struct {
        bool save;
        FileDialogSettings settings;
        QStringList expectedChoices;
        QString expectedSuffix;
        QString expectedName;
    } rows[] = {
        {false,
         {"Open - Normal Button Picture",
          "Graphics(*.gif/*.jpg)|*.gif;*.jpg|GIF Pictures(*.gif)|*.gif|JPG Pictures (*.jpg)|*.jpg", 1},
         {"Graphics(*.gif/*.jpg)", "GIF Pictures(*.gif)", "JPG Pictures (*.jpg)"},
         "",
         {}},
        {false,
         {"Open - Link to Page", "HTM Files(*.htm)|*.htm|HTML Files(*.html)|*.html", 1},
         {"HTM Files(*.htm)", "HTML Files(*.html)"},
         "",
         {}},
        {true,
         {"Save ZELKOR Scheme", "ZELKOR Scheme (*.zlk)|*.zlk;", 1, QString(), "zlk", "default.zlk"},
         {"ZELKOR Scheme (*.zlk)"},
         "zlk",
         "default.zlk"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.settings.title.toStdString());
        ShownDialog shown;
        noteAndCancel(shown);
        const std::optional<QString> chosen = row.save ? services.saveFileDialog(nullptr, row.settings)
                                                       : services.openFileDialog(nullptr, row.settings);
        EXPECT_FALSE(chosen);
        EXPECT_EQ(shown.title, row.settings.title);
        EXPECT_EQ(shown.filterChoices, row.expectedChoices);
        EXPECT_EQ(shown.selectedChoice, row.expectedChoices.value(0));
        EXPECT_EQ(shown.defaultSuffix, row.expectedSuffix);
        if (row.save)
            EXPECT_EQ(shown.fileName, row.expectedName);
    }
}

// A picture dialog offers the filter's choices first, the first selected, then every picture
// format that loads and every file.
TEST(QtFileDialog, PictureDialogOffersAllPicturesAndAllFiles)
{
    QTemporaryDir dir;
    const CurrentDirectoryGuard guard(dir.path());
    QtDesktopServices services;
    FileDialogSettings settings{
        "Open - Mouse Over Picture",
        "Graphics(*.gif/*.jpg)|*.gif;*.jpg|GIF Pictures(*.gif)|*.gif|JPG Pictures (*.jpg)|*.jpg", 1};
    settings.allPictures = true;
    ShownDialog shown;
    noteAndCancel(shown);
    ASSERT_FALSE(services.openFileDialog(nullptr, settings));

    EXPECT_EQ(shown.filterChoices, QStringList({"Graphics(*.gif/*.jpg)", "GIF Pictures(*.gif)",
                                                "JPG Pictures (*.jpg)", "All pictures", "All files"}));
    EXPECT_EQ(shown.selectedChoice, "Graphics(*.gif/*.jpg)");
    ASSERT_EQ(shown.nameFilters.size(), 5);
    for (const char *pattern : {"*.png", "*.jpeg", "*.jpg", "*.gif", "*.bmp"})
        EXPECT_TRUE(shown.nameFilters[3].contains(pattern)) << pattern;
    EXPECT_EQ(shown.nameFilters[4], "All files (*)");
}

// The folders a dialog is given as its history are those it offers to go back to, newest first.
TEST(QtFileDialog, OffersTheHistoryItIsGiven)
{
    QTemporaryDir dir, older;
    const CurrentDirectoryGuard guard(dir.path());
    QtDesktopServices services;
    QStringList history;
    whenShown<QFileDialog>([&history](QFileDialog *dialog) {
        history = dialog->history();
        dialog->reject();
    });
    FileDialogSettings settings{"Load ZELKOR Scheme", "ZELKOR Scheme (*.zlk)|*.zlk;"};
    settings.history = {dir.path(), older.path()};

    EXPECT_FALSE(services.openFileDialog(nullptr, settings));
    EXPECT_EQ(history, settings.history);
}

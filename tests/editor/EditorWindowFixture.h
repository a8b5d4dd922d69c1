#pragma once

#include "editor/ImageDialogsController.h"
#include "editor/MainWindow.h"
#include "model/MenuModel.h"
#include "tests/support/ButtonFields.h"
#include "tests/support/ButtonList.h"
#include "tests/support/FindControl.h"
#include "tests/support/ScriptedDesktopServices.h"
#include "tests/support/TestFolders.h"
#include "widgets/ClickablePicture.h"
#include "widgets/FieldEdit.h"
#include "widgets/PreviewBox.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Texts in failure messages as texts, not as bytes.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// The picture fixtures and their sizes in pixels.
inline const QSize JsiconSize(40, 30);
inline const QSize NotfoundSize(24, 18);
inline const QSize HomeSize(88, 31);  // home.gif
inline const QSize OverSize(90, 34);  // over.gif
inline const QSize ClickSize(70, 25); // click.jpg
inline const QSize LogoSize(33, 21);  // logo.png

inline const QSize OwnBoxSize(twipsToPixels(PreviewBox::WidthTwips), twipsToPixels(PreviewBox::HeightTwips));

// A main window whose AppFolder holds the fixtures' own jsicon.jpg and notfound.jpg, working in
// a folder of its own, with scripted dialogs.
class EditorWindowFixture : public ::testing::Test
{
protected:
    QTemporaryDir appDir;
    QTemporaryDir workDir;
    CurrentDirectoryGuard guard{workDir.path()};
    ScriptedDesktopServices services;
    std::unique_ptr<MainWindow> owned = makeWindow();
    MainWindow &window = *owned;

    // The main window's control of that object name.
    template <typename Control = QWidget> Control *control(const QString &name) const
    {
        return findControl<Control>(&window, name);
    }

    // The window's buttons: names, slots and the selected one.
    MenuModel &model() const { return findPart<MenuModel>(&window); }

    std::unique_ptr<MainWindow> makeWindow()
    {
        QFile::copy(fixturePicture("jsicon.jpg"), appDir.filePath("jsicon.jpg"));
        QFile::copy(fixturePicture("notfound.jpg"), appDir.filePath("notfound.jpg"));
        return std::make_unique<MainWindow>(services, appDir.path() + "/");
    }

    static QString fixturePicture(const QString &name)
    {
        return TestFolders::fixture("fixtures/pictures/" + name);
    }

    // Copies a picture fixture into a folder of the work folder ("" = the work folder itself).
    QString placePicture(const QString &name, const QString &folder = QString()) const
    {
        const QString target = folder.isEmpty() ? workDir.path() : workDir.filePath(folder);
        QDir().mkpath(target);
        const QString path = QDir(target).filePath(name);
        QFile::copy(fixturePicture(name), path);
        return path;
    }

    void showActive()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QList<FieldEdit *> buttonFields() const { return buttonFieldsOf(&window); }

    QStringList fieldTexts() const
    {
        QStringList texts;
        for (const FieldEdit *field : buttonFields())
            texts << field->text();
        return texts;
    }

    QStringList slotValues(int slot) const
    {
        QStringList values;
        for (ButtonField field : AllButtonFields)
            values << model().value(slot, field);
        return values;
    }

    void setSlot(int slot, const QStringList &values)
    {
        for (ButtonField field : AllButtonFields)
            model().setValue(slot, field, values.value(int(field)));
    }

    // Eight recognisable values for a button.
    static QStringList valuesOf(const QString &button)
    {
        return {button + ".gif", button + "-over.gif", button + "-click.gif", button + "-high.gif",
                button + ".htm", button + " status",   button + "1",          button + "2"};
    }

    QStringList names() const
    {
        QStringList found;
        for (int row = 0; row < rowCount(control<QListView>("List_buttons")); ++row)
            found << rowText(control<QListView>("List_buttons"), row);
        return found;
    }

    // Replaces the list with these buttons, each slot holding valuesOf(its name), and selects one.
    void setButtons(const QStringList &buttonNames, int selected)
    {
        model().removeAllButtons();
        for (const QString &name : buttonNames)
            model().appendButton(name);
        for (int k = 0; k < buttonNames.size(); ++k)
            setSlot(k, valuesOf(buttonNames[k]));
        model().select(selected);
    }

    static void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }

    // Types after the field's text, as after a click at its end.
    void typeInto(FieldEdit *field, const QString &text)
    {
        field->setFocus(Qt::MouseFocusReason);
        field->end(false);
        QTest::keyClicks(field, text);
    }

    void emptyByHand(FieldEdit *field)
    {
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
    }

    // An invalid size when the box shows only its background.
    QSize previewPicture() const
    {
        const QPixmap shown = control<PreviewBox>("Image_Preview")->pixmap();
        return shown.isNull() ? QSize() : shown.size();
    }
    QSize previewBox() const { return control<PreviewBox>("Image_Preview")->size(); }
    static QSize withBorder(QSize picture) { return picture + QSize(4, 4); }
};

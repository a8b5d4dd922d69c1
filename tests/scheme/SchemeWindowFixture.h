/*
 * Drives the main window through its own scheme pictures, with scripted services answering the
 * file dialogs and the save question. An answer is set before the click that needs it. The
 * remaining helpers fill the button list through the model and read back what the list, the fields
 * or a given window's model hold.
 */
#pragma once

#include "editor/MainWindow.h"
#include "model/MenuModel.h"
#include "tests/scheme/SchemeTestSupport.h"
#include "tests/support/ButtonFields.h"
#include "tests/support/ButtonList.h"
#include "tests/support/WindowInFolderFixture.h"
#include "widgets/FieldEdit.h"

#include <QCheckBox>
#include <QDir>
#include <QListView>
#include <QPushButton>

#include <gtest/gtest.h>

// The main window in a folder of its own, with the scheme actions and views of its state.
class SchemeWindowFixture : public WindowInFolderFixture
{
protected:
    void save(const QString &fullPath)
    {
        services.answerFile(fullPath);
        click("Img_SaveScheme");
    }

    void load(const QString &fullPath)
    {
        services.answerFile(fullPath);
        click("Img_OpenScheme");
    }

    // A load over changes no scheme holds: the question before it is answered Don't Save.
    void loadDiscarding(const QString &fullPath)
    {
        // Both answers must be in place before load() clicks, because one click raises the
        // question and then the dialog.
        services.answerSaveChanges(SaveChangesAnswer::DontSave);
        load(fullPath);
    }

    QStringList names() const
    {
        QStringList found;
        for (int row = 0; row < rowCount(control<QListView>("List_buttons")); ++row)
            found << rowText(control<QListView>("List_buttons"), row);
        return found;
    }

    void setButtons(const QStringList &buttonNames, const QList<QStringList> &values)
    {
        model().removeAllButtons();
        for (const QString &name : buttonNames)
            model().appendButton(name);
        for (int k = 0; k < values.size(); ++k) {
            // A short row is padded with empty texts: {"a.gif"} sets field 0 to a.gif and clears
            // fields 1 to 7.
            for (int field = 0; field < 8; ++field)
                model().setValue(k, AllButtonFields[field], values[k].value(field));
        }
    }

    QStringList fieldTexts() const
    {
        QStringList texts;
        for (const FieldEdit *field : buttonFieldsOf(&window))
            texts << field->text();
        return texts;
    }

    // Values come in AllButtonFields order, the same order in which setButtons() takes them.
    static QStringList slotValues(const MainWindow &of, int slot)
    {
        QStringList values;
        for (ButtonField field : AllButtonFields)
            values << findPart<MenuModel>(&of).value(slot, field);
        return values;
    }
};

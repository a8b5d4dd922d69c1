#pragma once

#include "editor/JSRoll.h"
#include "tests/scheme/SchemeTestSupport.h"
#include "tests/support/WindowInFolderFixture.h"
#include "widgets/FieldEdit.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

// The main window in a folder of its own, with the scheme actions and views of its state.
class SchemeWindowFixture : public WindowInFolderFixture
{
protected:
    void save(const QString &fullPath)
    {
        services.answerFile(fullPath);
        window.Img_SaveScheme_Click();
    }

    void load(const QString &fullPath)
    {
        services.answerFile(fullPath);
        window.Img_OpenScheme_Click();
    }

    QStringList names() const
    {
        QStringList found;
        for (int row = 0; row < window.List_buttons->count(); ++row)
            found << window.List_buttons->item(row)->text();
        return found;
    }

    void setButtons(const QStringList &buttonNames, const QList<QStringList> &values)
    {
        window.List_buttons->clear();
        window.List_buttons->addItems(buttonNames);
        for (int k = 0; k < values.size(); ++k) {
            for (int field = 0; field < 8; ++field)
                window.Table.setValue(k, AllButtonFields[field], values[k].value(field));
        }
    }

    QStringList fieldTexts() const
    {
        QStringList texts;
        for (const FieldEdit *field : window.buttonFields())
            texts << field->text();
        return texts;
    }

    static QStringList slotValues(const JSRoll &of, int slot)
    {
        QStringList values;
        for (ButtonField field : AllButtonFields)
            values << of.Table.value(slot, field);
        return values;
    }
};

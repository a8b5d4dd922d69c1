#pragma once

#include "editor/FieldEdit.h"
#include "editor/JSRoll.h"
#include "tests/scheme/SchemeTestSupport.h"
#include "tests/support/ScriptedDesktopServices.h"
#include "tests/support/TestFolders.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A main window with scripted dialogs, working in a folder of its own.
class SchemeWindowFixture : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    CurrentDirectoryGuard guard{dir.path()};
    ScriptedDesktopServices services;
    JSRoll window{services, TestFolders::binaryDir() + "/"};

    QString path(const QString &name) const { return dir.filePath(name); }

    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readFile(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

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
        for (const FieldEdit *field :
             {window.Normal_Button, window.Mouse_Over, window.On_Click, window.HighLight, window.Link_To,
              window.Status_Bar_Text, window.Img_Width, window.Img_Height})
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

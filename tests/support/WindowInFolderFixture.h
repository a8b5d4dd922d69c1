#pragma once

#include "editor/MainWindow.h"
#include "model/MenuModel.h"
#include "tests/support/FindControl.h"
#include "tests/support/ScriptedDesktopServices.h"
#include "tests/support/TestFolders.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// A main window with scripted dialogs, working in a folder of its own.
class WindowInFolderFixture : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    CurrentDirectoryGuard guard{dir.path()};
    ScriptedDesktopServices services;
    MainWindow window{services, TestFolders::binaryDir() + "/"};

    // The main window's control of that object name.
    template <typename Control = QWidget> Control *control(const QString &name) const
    {
        return findControl<Control>(&window, name);
    }

    // A left click on the control of that name, as the user's mouse gives it.
    void click(const QString &name) const { QTest::mouseClick(control(name), Qt::LeftButton); }

    // The window's buttons: names, slots and the selected one.
    MenuModel &model() const { return findPart<MenuModel>(&window); }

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
};

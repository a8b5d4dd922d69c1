#pragma once

#include "colour/ColourController.h"
#include "colour/ColourWindow.h"
#include "editor/MainWindow.h"
#include "tests/support/FindControl.h"
#include "tests/support/ScriptedDesktopServices.h"
#include "tests/support/TestFolders.h"
#include "widgets/ExplanationLine.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

inline QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

inline void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main window on the screen and its colour window opened through Colours_Dialog.
class ColourWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QGuiApplication::clipboard()->clear();
        window.show();
        // Without a window manager (Xvfb) nothing activates a window but the program.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void TearDown() override { deleteClosedWindows(); }

    ColourWindow *openColourWindow()
    {
        control<QPushButton>("Colours_Dialog")->click();
        ColourWindow *colour = findPart<ColourController>(&window).colourWindow();
        if (colour)
            EXPECT_TRUE(QTest::qWaitForWindowActive(colour));
        return colour;
    }

    ScriptedDesktopServices services;
    MainWindow window{services, TestFolders::binaryDir() + "/"};

    // The main window's control of that object name.
    template <typename Control = QWidget> Control *control(const QString &name) const
    {
        return findControl<Control>(&window, name);
    }
};

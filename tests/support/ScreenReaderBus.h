#pragma once

#include <QAccessible>
#include <QCursor>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Shows the window on the real X server, the pointer away from it, once Qt's bridge to the
// accessibility bus is up.
inline void showToScreenReader(QWidget &window)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    QCursor::setPos(0, 0);
    window.show();
    // Without a window manager the window is shown but never active.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The bridge connects to the bus after the application starts.
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000));
}

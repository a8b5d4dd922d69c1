#include "colour/ColourWindow.h"
#include "colour/ScreenPickCover.h"
#include "editor/MainWindow.h"
#include "pong/PongWindow.h"
#include "tests/support/KeptColour.h"
#include "tests/support/ScriptedDesktopServices.h"
#include "tests/support/TestFolders.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

namespace {
// What a screen reader announces for the widget.
QString spokenName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// A picture that only decorates, like a window's background, rightly goes unnamed (the empty
// alternative text of a web page); a clickable picture is a control.
bool isDecoration(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    return label && label->metaObject() == &QLabel::staticMetaObject && label->text().isEmpty() &&
           !label->pixmap().isNull();
}

// The scroll bars and viewport of a list belong to the list, and the text and list of a combo box
// to the box, which carries the name.
bool isPartOfNamedControl(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *parent = widget->parentWidget(); parent && parent != window;
         parent = parent->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(parent) || qobject_cast<const QComboBox *>(parent))
            return true;
    return false;
}

// The controls of window without a name, as "objectName (class)" lines.
std::string unnamedControls(QWidget *window)
{
    std::string unnamed;
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (isDecoration(control) || isPartOfNamedControl(control, window) || !spokenName(control).isEmpty())
            continue;
        unnamed += control->objectName().toStdString() + " (" + control->metaObject()->className() + ")\n";
    }
    return unnamed;
}
} // namespace

// Every control of every window has a name for screen readers and automation.
TEST(AccessibleNames, EveryWindowNamesEveryControl)
{
    ScriptedDesktopServices services;
    MainWindow mainWindow(services, TestFolders::binaryDir() + "/");
    KeptColour destination;
    ColourWindow colourWindow(destination, services);
    QImage screen(64, 48, QImage::Format_RGB32);
    screen.fill(Qt::darkBlue);
    ScreenPickCover cover(screen, colourWindow);
    PongWindow pong;
    mainWindow.findChild<QPushButton *>("Page_Settings")->click();
    auto *pageWindow = mainWindow.findChild<QWidget *>("PageWindow");
    ASSERT_NE(pageWindow, nullptr);
    for (QWidget *window :
         std::initializer_list<QWidget *>{&mainWindow, &colourWindow, &cover, &pong, pageWindow}) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_EQ(unnamedControls(window), "");
    }
}

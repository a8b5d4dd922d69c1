#pragma once

#include "colour/ColourWindow.h"
#include "colour/HexCodeEdit.h"
#include "tests/support/FindControl.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <QWidget>

// A plain window filled with one colour, at a place on the screen.
class ColouredWindow : public QWidget
{
public:
    ColouredWindow(const QColor &fill, const QRect &place) : m_fill(fill)
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, fill);
        setPalette(colours);
        setAutoFillBackground(true);
        setGeometry(place);
    }

    // Shows the window and waits until the screen shows its colour: exposed is not yet drawn.
    bool showOnScreen()
    {
        show();
        return QTest::qWaitForWindowExposed(this) && QTest::qWaitFor([this] {
                   const QPoint centre = mapToGlobal(rect().center());
                   const QImage pixel = QGuiApplication::primaryScreen()
                                            ->grabWindow(0, centre.x(), centre.y(), 1, 1)
                                            .toImage();
                   return pixel.pixelColor(0, 0) == m_fill;
               });
    }

private:
    QColor m_fill;
};

inline bool waitForText(const ColourWindow &colour, const QString &text)
{
    return QTest::qWaitFor([&] { return findControl<HexCodeEdit>(&colour, "Text_hexcode")->text() == text; },
                           5000);
}

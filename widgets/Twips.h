#pragma once

#include <QRect>
#include <QWidget>

// Places and sizes are in twips; 15 twips make one pixel at 96 dots per inch.
inline constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

inline void placeInTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

// A control's place on its window.
struct TwipsPlace {
    int left;
    int top;
    int width;
    int height;
};

inline void placeInTwips(QWidget *widget, TwipsPlace place)
{
    placeInTwips(widget, place.left, place.top, place.width, place.height);
}

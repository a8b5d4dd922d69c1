#pragma once

#include <QColor>
#include <QProxyStyle>
#include <QRect>
#include <QStyledItemDelegate>

class QPainter;

// What keyboard focus and a toggle's on state are drawn with: a solid mark in black or white,
// whichever contrasts more with the colour it lies on (at least 3:1 against any colour, as
// relative luminance counts it).
namespace FocusRing {
double contrast(const QColor &a, const QColor &b);
QColor inkOn(const QColor &ground);
// A ring two pixels wide along the inside of rect.
void draw(QPainter *painter, const QRect &rect, const QColor &ground);
} // namespace FocusRing

// The rows of a list as the style draws them, and a ring around the current row while the list
// has the focus.
class FocusRingRows : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// The application's style, with keyboard focus drawn as that ring: round a field inside its
// frame, round a check box's caption.
class FocusRingStyle : public QProxyStyle
{
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

    static FocusRingStyle *shared();
};

/*
 * Creates the button that switches modern pages on and off, styles and places it, and puts it into
 * the window's tab order. The window owns it as its parent; reacting to a change is left to the
 * caller.
 */
#include "generator/ModernPagesToggle.h"

#include "widgets/Look.h"
#include "widgets/Twips.h"

#include <QPushButton>

QPushButton *createModernPagesToggle(QWidget *window, QWidget *tabAfter, bool pressed)
{
    auto *toggle = new QPushButton(QStringLiteral("Modern"), window);
    toggle->setObjectName(QStringLiteral("Modern_Pages"));
    Look::button(toggle, QColor(0xFF, 0x80, 0x00));
    toggle->setToolTip(QStringLiteral("Write modern pages: HTML5, keyboard and touch, 2x pictures, "
                                      "frames as regions of one page."));
    // Must come before setChecked, which has no effect on a button that isn't checkable.
    toggle->setCheckable(true);
    toggle->setChecked(pressed);
    // Reached with Tab, but a mouse click leaves the focus where it was.
    toggle->setFocusPolicy(Qt::TabFocus);
    placeInTwips(toggle, 4425, 2025, 850, 315);
    QWidget::setTabOrder(tabAfter, toggle);
    return toggle;
}

#pragma once

#include <QProxyStyle>

// Buttons in exactly their palette colour, with the classic bevel: Fusion pales and desaturates a
// button's colour, which turns an orange button peach. A pressed toggle is drawn sunken and
// solid, not with the classic style's dither, with a bar under its caption; keyboard focus is a
// solid ring (FocusRing), not a faint dotted frame.
class SolidButtonStyle : public QProxyStyle
{
public:
    SolidButtonStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

    // One style for every such button of the program.
    static SolidButtonStyle *shared();
};

#pragma once

#include "model/ColorValue.h"

#include <QColor>
#include <QWidget>

// The colour window's swatch: a rounded rectangle filled with one colour.
class ColourSwatch : public QWidget
{
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget *parent = nullptr);

    ColorValue colour() const;
    void setColour(ColorValue colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
};

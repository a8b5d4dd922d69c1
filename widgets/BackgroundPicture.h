#pragma once

#include "data/PictureRuns.h"

#include <QWidget>

// A window's background picture, lying under its controls and taking no mouse events. It keeps
// the picture as runs of pixels and lays out as pixels only the pieces a paint shows.
class BackgroundPicture : public QWidget
{
    Q_OBJECT
public:
    // picture: at the widget's size times devicePixelRatio.
    BackgroundPicture(QWidget *parent, PictureRuns picture, qreal devicePixelRatio);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PictureRuns m_picture;
    qreal m_devicePixelRatio;
};

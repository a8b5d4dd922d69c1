#pragma once

#include <QLabel>

// A window's background picture, lying under its controls and taking no mouse events.
class BackgroundPicture : public QLabel
{
    Q_OBJECT
public:
    explicit BackgroundPicture(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

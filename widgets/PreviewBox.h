#pragma once

#include <QLabel>

// The picture box that takes the size of the picture it is given plus its 2-pixel border.
class PreviewBox : public QLabel
{
    Q_OBJECT
public:
    static constexpr int Border = 2;
    // The box's own size, which it takes back after showing a picture.
    static constexpr int WidthTwips = 2790;
    static constexpr int HeightTwips = 1995;

    explicit PreviewBox(QWidget *parent = nullptr);

    // False when the file is no readable picture; the box then stays as it was.
    bool showPicture(const QString &path);
    // An empty picture: only the background shows.
    void showNothing();
    // Back to WidthTwips x HeightTwips.
    void resetSize();

signals:
    void doubleClicked();
    void lostFocus();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

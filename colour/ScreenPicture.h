#pragma once

#include <QImage>
#include <QWidget>

// The picture of the screen that the cover shows; it reports every pointer move and button
// press, with the pixel of the image under the pointer.
class ScreenPicture : public QWidget
{
    Q_OBJECT
public:
    ScreenPicture(const QImage &screenImage, QWidget *parent);

    const QImage &image() const { return m_image; }

signals:
    void pointerMoved(const QPoint &pixel);
    void pressed(const QPoint &pixel);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPoint pixelAt(const QPointF &position) const;

    QImage m_image;
};

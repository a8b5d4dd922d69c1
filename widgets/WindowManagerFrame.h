#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>

class QWidget;

// The frame that an X11 window manager reports around a window (_NET_FRAME_EXTENTS), told each
// time it reports a new one: Qt learns of it too late to size a window by it. Elsewhere there is
// no report and no change.
class WindowManagerFrame : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    explicit WindowManagerFrame(QWidget *window);
    ~WindowManagerFrame() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void changed(QMargins frame);

private:
    QWidget *m_window;
    quint32 m_extents = 0;
};

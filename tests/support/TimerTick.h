#pragma once

#include <QTimer>

// The timer's timeout, now, as when its interval runs out.
inline void tick(QTimer *timer)
{
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

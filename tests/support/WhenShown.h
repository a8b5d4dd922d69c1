#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

// Runs step as soon as a modal window of type T is up: how a test answers a real dialog.
template <typename T> void whenShown(std::function<void(T *)> step)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, step] {
        if (auto *shown = qobject_cast<T *>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            poll->stop();
            step(shown);
        }
    });
    poll->start(10);
}

#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>
#include <vector>

// Turns every signal from outside whose default ends the process (SIGHUP, SIGINT, SIGQUIT,
// SIGTERM, SIGPIPE, SIGUSR1 …) into a Qt signal, so that the work is tidied first: the handler
// only writes the signal's number into a pipe, the one thing it may safely do, and the event loop
// reads it. A signal the process ignores stays ignored. One at a time; the previous handlers come
// back when it goes.
class StopSignals : public QObject
{
    Q_OBJECT
public:
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;

    // Ends the process by that signal, as its sender expects, once the work is tidied.
    [[noreturn]] static void dieOf(int signal);
    static std::vector<int> stopSignals();

signals:
    void received(int signal);

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
};

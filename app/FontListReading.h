#pragma once

#include <QThread>

#include <memory>

// Reads the system's list of fonts on a thread of its own while the window is built, so that the
// first text the window lays out waits only for what is left of it (the font database is
// thread-safe). The thread is waited for when this ends, before the application goes.
class FontListReading
{
public:
    FontListReading();
    ~FontListReading();
    FontListReading(const FontListReading &) = delete;
    FontListReading &operator=(const FontListReading &) = delete;

private:
    std::unique_ptr<QThread> m_thread;
};

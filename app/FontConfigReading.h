#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own from the very start, while Qt loads
// and connects to the display, so that the window's first text waits only for the font list
// (fontconfig is thread-safe, and Qt's font database takes the configuration read here). The
// thread is waited for when this ends.
class FontConfigReading
{
public:
    FontConfigReading();

private:
    std::jthread m_thread;
};

#pragma once

#include <QByteArrayView>

#include <thread>

// Reads the system's font configuration on a thread of its own from the very start, while Qt loads
// and connects to the display, so that the window's first text waits only for the font list
// (fontconfig is thread-safe, and Qt's font database takes the configuration read here). The
// thread is waited for when this ends.
class FontConfigReading
{
public:
    // Reads ahead only where Qt connects to a display (see readsAhead()).
    FontConfigReading(int argc, char *argv[]);

    // Qt's offscreen platform connects to nothing: its font database asks for the configuration
    // at once, and a thread reading it meanwhile would parse it a second time beside Qt.
    // platformVariable is QT_QPA_PLATFORM's value; a -platform argument goes before it.
    static bool readsAhead(int argc, char *argv[], QByteArrayView platformVariable);

private:
    std::jthread m_thread;
};

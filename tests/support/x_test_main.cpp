// The main of the tests that need a real X server: each run gets an Xvfb of its own, managed by
// the window manager that ZELKOR_TEST_WINDOW_MANAGER names ("openbox", or "none").
#include "tests/support/PrivateDisplay.h"
#include "tests/support/PrivateSettings.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    std::optional<PrivateDisplay> display;
    // Listing the tests needs no display.
    if (GTEST_FLAG_GET(list_tests)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        const bool openbox = qgetenv("ZELKOR_TEST_WINDOW_MANAGER") == "openbox";
        display.emplace(openbox ? PrivateDisplay::WindowManager::Openbox
                                : PrivateDisplay::WindowManager::None);
        if (display->name().isEmpty()) {
            std::fprintf(stderr, "No X server for the test: %s\n", qPrintable(display->failure()));
            return 1;
        }
        qputenv("DISPLAY", display->name().toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    const PrivateSettings settings;
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

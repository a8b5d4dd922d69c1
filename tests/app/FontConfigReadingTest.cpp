#include "app/FontConfigReading.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct Case {
    std::vector<const char *> arguments; // after the program's name
    const char *platformVariable;
    bool readsAhead;
};
} // namespace

// The thread reads ahead wherever Qt connects to a display, and not on the offscreen platform,
// however that is chosen; a -platform argument goes before the variable, as in Qt.
TEST(FontConfigReadingTest, ReadsAheadOnlyWhereQtConnectsToADisplay)
{
    const Case cases[] = {
        {{}, nullptr, true},
        {{}, "", true},
        {{}, "xcb", true},
        {{}, "wayland", true},
        {{}, "offscreen", false},
        {{}, "offscreen:fontengine=freetype", false},
        {{}, "offscreenish", true},
        {{"-platform", "offscreen"}, "xcb", false},
        {{"--platform", "offscreen"}, nullptr, false},
        {{"-platform", "xcb"}, "offscreen", true},
        {{"menu.zlk", "-platform"}, "offscreen", false},
        {{"offscreen"}, nullptr, true},
    };
    for (const Case &c : cases) {
        std::vector<char *> argv{const_cast<char *>("zelkor-editor")};
        for (const char *argument : c.arguments)
            argv.push_back(const_cast<char *>(argument));
        argv.push_back(nullptr);
        EXPECT_EQ(FontConfigReading::readsAhead(int(argv.size() - 1), argv.data(), c.platformVariable), c.readsAhead)
            << (c.arguments.empty() ? "" : c.arguments.front()) << " " << (c.platformVariable ? c.platformVariable : "(unset)");
    }
}

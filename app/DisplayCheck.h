#pragma once

// Whether the window system can be reached, and one clear line when it can't, instead of
// Qt's abort with a core dump.
namespace DisplayCheck {
bool available();
void reportMissing();
// Turns Qt's fatal "no platform plugin" into that line and exit code 1.
void exitCleanlyWhenUnavailable();
} // namespace DisplayCheck

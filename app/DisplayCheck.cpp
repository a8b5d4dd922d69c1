/*
 * Judges from environment variables alone whether a display can be expected, and hooks Qt's
 * message handler to catch a platform plugin failure.
 */
#include "app/DisplayCheck.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    // A variable set to nothing, as in DISPLAY=, counts as unset.
    return value != nullptr && *value != '\0';
}

QtMessageHandler previousHandler = nullptr;

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        DisplayCheck::reportMissing();
        std::fflush(stderr);
        // Returning would let Qt abort; _exit skips destructors and stdio flushing, hence the
        // fflush before it.
        _exit(1);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

namespace DisplayCheck {

bool available()
{
    return isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

void reportMissing()
{
    std::fputs("zelkor: cannot open a display (set DISPLAY, or use 'zelkor generate', which needs none)\n",
               stderr);
}

void exitCleanlyWhenUnavailable()
{
    previousHandler = qInstallMessageHandler(handleMessage);
}

} // namespace DisplayCheck

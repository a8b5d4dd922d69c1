/*
 * Starts fontconfig's initialisation on a second thread, unless the platform named by the
 * arguments or the environment is offscreen.
 */
#include "app/FontConfigReading.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>

FontConfigReading::FontConfigReading(int argc, char *argv[])
{
    if (readsAhead(argc, argv, std::getenv("QT_QPA_PLATFORM")))
        m_thread = std::jthread([] { FcInit(); });
}

bool FontConfigReading::readsAhead(int argc, char *argv[], QByteArrayView platformVariable)
{
    QByteArrayView platform = platformVariable;
    // The last -platform argument wins, and the bound k + 1 < argc skips one with no value after
    // it.
    for (int k = 1; k + 1 < argc; ++k) {
        const QByteArrayView argument(argv[k]);
        if (argument == "-platform" || argument == "--platform")
            platform = argv[k + 1];
    }
    // Its options follow a colon: "offscreen:fontengine=freetype".
    const qsizetype colon = platform.indexOf(':');
    return (colon < 0 ? platform : platform.first(colon)) != "offscreen";
}

/*
 * Starts FcInit on a jthread, whose destructor joins it.
 */
#include "app/FontConfigReading.h"

#include <fontconfig/fontconfig.h>

FontConfigReading::FontConfigReading() : m_thread([] { FcInit(); }) {}

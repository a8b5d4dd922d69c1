#pragma once

#include <QStringView>

// Whether tag is a well-formed BCP 47 language tag ("en", "pt-BR", "zh-Hant-TW", "sr-Latn",
// "x-private"), letter case aside. Whether its subtags are registered is not asked.
bool isLanguageTag(QStringView tag);

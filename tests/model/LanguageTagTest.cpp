#include "model/LanguageTag.h"

#include <QString>

#include <gtest/gtest.h>

// Tags of every form BCP 47 makes are well formed, letter case aside; words, blanks, stray
// hyphens and subtags of the wrong length are not.
TEST(LanguageTag, WellFormedTags)
{
    const struct {
        const char *tag;
        bool wellFormed;
    } cases[] = {
        {"en", true},          {"EN-gb", true},       {"pt-BR", true},        {"zh-Hant-TW", true},
        {"sr-Latn", true},     {"es-419", true},      {"de-CH-1996", true},   {"sl-rozaj-biske", true},
        {"zh-yue", true},      {"en-US-x-twain", true}, {"x-private", true},  {"i-klingon", true},
        {"en-a-bbb-x-a-ccc", true}, {"", false},      {"e", false},           {"english", true},
        {"english language", false}, {"en_GB", false}, {"en-", false},        {"-en", false},
        {"en--GB", false},     {"en-GB-", false},     {"abcdefghi", false},   {"en-x", false},
        {"en-a", false},       {"123", false},        {"fr-CA\n", false},     {"x-abcdefghi", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isLanguageTag(QString::fromUtf8(c.tag)), c.wellFormed) << c.tag;
}

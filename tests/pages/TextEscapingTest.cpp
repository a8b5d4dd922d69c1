#include "pages/TextEscaping.h"

#include <gtest/gtest.h>

// Inside a script string \ " and </ are escaped, each rule applied to the original text;
// everything else passes unchanged.
TEST(TextEscapingTest, ScriptStrings)
{
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {"", ""},
        {"plain text & 'apostrophes' <b>", "plain text & 'apostrophes' <b>"},
        {"Say \"hi\" \\o/ </b>", "Say \\\"hi\\\" \\\\o/ <\\/b>"},
        {"\\\"", "\\\\\\\""},
        {"\\</", "\\\\<\\/"},
        {"<</", "<<\\/"},
        {"a/b</", "a/b<\\/"},
        {"</script>", "<\\/script>"},
        {"ünïcode €", "ünïcode €"},
    };
    for (const auto &row : cases)
        EXPECT_EQ(escapedForScript(row.text), row.expected) << row.text.toStdString();
}

// Inside an attribute only the double quote changes.
TEST(TextEscapingTest, Attributes)
{
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {"", ""},
        {"a&b <c> 'd' \\e", "a&b <c> 'd' \\e"},
        {"\"", "&quot;"},
        {"say \"hi\"", "say &quot;hi&quot;"},
    };
    for (const auto &row : cases)
        EXPECT_EQ(escapedForAttribute(row.text), row.expected) << row.text.toStdString();
}

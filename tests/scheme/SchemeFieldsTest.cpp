#include "scheme/SchemeFields.h"

#include <gtest/gtest.h>

namespace {
struct FieldsCase {
    const char *text;
    QList<QStringList> lines;
};

std::string shown(const QList<QStringList> &lines)
{
    QStringList parts;
    for (const QStringList &line : lines)
        parts << "[" + line.join("|") + "]";
    return parts.join(' ').toStdString();
}
} // namespace

// A field is quoted text with "" as one quote, or bare text up to the next comma, trimmed.
TEST(SchemeFields, QuotedAndBareFields)
{
    const QList<FieldsCase> cases{
        {R"("a","b")", {{"a", "b"}}},
        {R"("a,b")", {{"a,b"}}},
        {R"("say ""hi""")", {{R"(say "hi")"}}},
        {R"("""")", {{R"(")"}}},
        {R"("  spaced  ")", {{"  spaced  "}}},
        {R"("")", {{""}}},
        {"  bare text  ,\t#FF0000 ", {{"bare text", "#FF0000"}}},
        {R"(  "a"  ,  "b"  )", {{"a", "b"}}},
        {R"(in"side,x)", {{R"(in"side)", "x"}}},
        {R"("a"junk "more",b)", {{"a", "b"}}},
        {R"("no closing quote)", {{"no closing quote"}}},
        {"a,", {{"a", ""}}},
        {",", {{"", ""}}},
        {"", {}},
    };
    for (const FieldsCase &row : cases)
        EXPECT_EQ(schemeLines(QString::fromUtf8(row.text)), row.lines)
            << row.text << " gave " << shown(schemeLines(QString::fromUtf8(row.text)));
}

// CR LF, LF and CR each end a line and close an open quote; only trailing blank lines drop.
TEST(SchemeFields, LineEnds)
{
    const QList<FieldsCase> cases{
        {"a\r\nb\nc\rd", {{"a"}, {"b"}, {"c"}, {"d"}}},
        {"a\r\n", {{"a"}}},
        {"a\r\n\r\n  \r\n\n", {{"a"}}},
        {"a\r\n\r\nb\r\n", {{"a"}, {""}, {"b"}}},
        {"\"open\r\n\"next\"\r\n", {{"open"}, {"next"}}},
        {"\r\n\r\n", {}},
    };
    for (const FieldsCase &row : cases)
        EXPECT_EQ(schemeLines(QString::fromUtf8(row.text)), row.lines)
            << row.text << " gave " << shown(schemeLines(QString::fromUtf8(row.text)));
}

#include "scheme/SchemeFields.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {
// The lines of a text and their fields, as the reader sees them: a blank line is one empty
// field when a line with text follows it, and nothing at the end.
class Lines : public SchemeFieldSplitter::Sink
{
public:
    void field(QString text) override
    {
        for (; m_blank > 0; --m_blank)
            m_lines << QStringList{""};
        m_line << text;
    }
    void lineEnd(bool blank) override
    {
        if (blank)
            ++m_blank;
        else
            m_lines << std::exchange(m_line, {});
    }
    QList<QStringList> m_lines;

private:
    QStringList m_line;
    int m_blank = 0;
};

// Fed in pieces of pieceSize characters, so that no piece boundary changes what is read.
QList<QStringList> schemeLines(const QString &text, qsizetype pieceSize = 1 << 16)
{
    Lines lines;
    SchemeFieldSplitter splitter(lines, 1 << 20);
    for (qsizetype at = 0; at < text.size(); at += pieceSize)
        splitter.feed(QStringView(text).mid(at, pieceSize));
    splitter.finish();
    return lines.m_lines;
}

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

// Each text gives its lines however it is cut into pieces.
void expectLines(const QList<FieldsCase> &cases)
{
    for (const FieldsCase &row : cases) {
        for (qsizetype pieceSize : {1 << 16, 1, 2}) {
            const QList<QStringList> lines = schemeLines(QString::fromUtf8(row.text), pieceSize);
            EXPECT_EQ(lines, row.lines)
                << row.text << " in pieces of " << pieceSize << " gave " << shown(lines);
        }
    }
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
    expectLines(cases);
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
    expectLines(cases);
}

// Past the fields a reader keeps, fields still arrive, empty; and kept text past the limit
// stops the splitter.
TEST(SchemeFields, KeepingAndTheLimit)
{
    Lines lines;
    SchemeFieldSplitter splitter(lines, 6);
    splitter.feed(u"\"abc\",def\r\n");
    splitter.setKeeping(false);
    splitter.feed(u"\"a long text past the limit\",x\r\n");
    EXPECT_FALSE(splitter.overLimit());
    splitter.setKeeping(true);
    splitter.feed(u"x\r\nmore");
    EXPECT_TRUE(splitter.overLimit());
    EXPECT_EQ(lines.m_lines, (QList<QStringList>{{"abc", "def"}, {"", ""}}));
}

#include "scheme/SchemeFields.h"

namespace {
class LineReader
{
public:
    explicit LineReader(QStringView line) : m_line(line) {}

    QStringList fields()
    {
        QStringList found;
        for (;;) {
            while (m_pos < m_line.size() && m_line[m_pos].isSpace())
                ++m_pos;
            found << (m_pos < m_line.size() && m_line[m_pos] == QLatin1Char('"') ? quoted() : unquoted());
            if (m_pos >= m_line.size())
                return found;
            ++m_pos; // the comma
        }
    }

private:
    QString quoted()
    {
        QString text;
        ++m_pos;
        while (m_pos < m_line.size()) {
            const QChar c = m_line[m_pos++];
            if (c != QLatin1Char('"')) {
                text += c;
            } else if (m_pos < m_line.size() && m_line[m_pos] == QLatin1Char('"')) {
                text += c;
                ++m_pos;
            } else {
                break;
            }
        }
        skipToComma();
        return text;
    }

    QString unquoted()
    {
        const qsizetype start = m_pos;
        skipToComma();
        return m_line.sliced(start, m_pos - start).trimmed().toString();
    }

    void skipToComma()
    {
        while (m_pos < m_line.size() && m_line[m_pos] != QLatin1Char(','))
            ++m_pos;
    }

    QStringView m_line;
    qsizetype m_pos = 0;
};

QList<QStringView> splitLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n'))
            continue;
        lines << text.sliced(start, i - start);
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    lines << text.sliced(start);
    while (!lines.isEmpty() && lines.constLast().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}
} // namespace

QList<QStringList> schemeLines(const QString &text)
{
    QList<QStringList> lines;
    for (QStringView line : splitLines(text))
        lines << LineReader(line).fields();
    return lines;
}

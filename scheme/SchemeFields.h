#pragma once

#include <QString>
#include <QStringView>

// Splits a scheme's text into lines (CR LF, LF or CR ends one) and each line into its fields
// (a comma outside quotes separates two), as the text arrives, piece by piece: it holds no
// more than the field it is in. A quoted field is its text with "" read as one quote; anything
// after its closing quote up to the next comma is ignored, and a line end closes it even
// without that quote. An unquoted field is trimmed.
class SchemeFieldSplitter
{
public:
    class Sink
    {
    public:
        virtual ~Sink() = default;
        // The next field of the line being read; empty while text is not being kept.
        virtual void field(QString text) = 0;
        // A blank line (only white space) gives no field: its one field is empty.
        virtual void lineEnd(bool blank) = 0;
    };

    // Refuses to keep more than keptTextLimit characters of field text in all.
    SchemeFieldSplitter(Sink &sink, qsizetype keptTextLimit) : m_sink(sink), m_keptTextLimit(keptTextLimit) {}

    // Past the fields it needs, a reader only counts the others: their text is not kept.
    void setKeeping(bool keeping) { m_keeping = keeping; }
    bool overLimit() const { return m_kept > m_keptTextLimit; }
    // The line being read, counting from 1: that of a field or a line end as it is given.
    qsizetype line() const { return m_line; }

    // Stops taking text once over the limit.
    void feed(QStringView text);
    // The text has ended: the line it ends in is complete.
    void finish() { endLine(); }

private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted, AfterQuote };

    void take(QChar c);
    void keep(QStringView text);
    void endField();
    void endLine();

    Sink &m_sink;
    const qsizetype m_keptTextLimit;
    bool m_keeping = true;
    qsizetype m_kept = 0;
    State m_state = State::FieldStart;
    bool m_lineHasText = false;
    bool m_afterCarriageReturn = false;
    qsizetype m_line = 1;
    QString m_field;
};

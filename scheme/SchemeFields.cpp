/*
 * Turns text that comes in pieces of any size into fields and line ends, and hands them to a sink
 * in the order they stand. A state machine carries what one piece leaves unfinished into the next:
 * the quote state, the field so far, and whether the last character was a CR. Line ends are dealt
 * with before the state is looked at, so an open quote can't swallow the next line. Call feed for
 * each piece, then finish once.
 */
#include "scheme/SchemeFields.h"

void SchemeFieldSplitter::feed(QStringView text)
{
    const QChar *at = text.begin();
    const QChar *const end = text.end();
    while (at != end && !overLimit()) {
        const QChar c = *at;
        // The CR has already ended the line, so an LF right after it, even one that opens the next
        // piece, must not end another.
        if (m_afterCarriageReturn) {
            m_afterCarriageReturn = false;
            if (c == QLatin1Char('\n')) {
                ++at;
                continue;
            }
        }
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            endLine();
            m_afterCarriageReturn = c == QLatin1Char('\r');
            ++at;
            continue;
        }
        // The text of a field comes in runs, not one character at a time.
        if (m_state == State::Quoted || m_state == State::Unquoted) {
            const char16_t stop = m_state == State::Quoted ? u'"' : u',';
            const QChar *runEnd = at;
            while (runEnd != end && runEnd->unicode() != stop && runEnd->unicode() != u'\r' &&
                   runEnd->unicode() != u'\n')
                ++runEnd;
            // An empty run means c is the stop character itself, which take has to see: of `ab,`
            // the run `ab` is kept and the comma goes to take.
            if (runEnd != at) {
                keep(QStringView(at, runEnd));
                at = runEnd;
                continue;
            }
        }
        take(c);
        ++at;
    }
}

void SchemeFieldSplitter::take(QChar c)
{
    const bool comma = c == QLatin1Char(',');
    const bool quote = c == QLatin1Char('"');
    switch (m_state) {
    case State::FieldStart:
        if (c.isSpace())
            return;
        m_lineHasText = true;
        if (comma)
            endField();
        else if (quote)
            m_state = State::Quoted;
        else {
            keep(QStringView(&c, 1));
            m_state = State::Unquoted;
        }
        return;
    case State::Unquoted:
        if (comma)
            endField();
        return;
    case State::Quoted:
        if (quote)
            m_state = State::QuoteInQuoted;
        return;
    case State::QuoteInQuoted:
        if (quote) {
            keep(QStringView(&c, 1));
            m_state = State::Quoted;
            return;
        }
        m_state = State::AfterQuote;
        [[fallthrough]];
    case State::AfterQuote:
        if (comma)
            endField();
        return;
    }
}

void SchemeFieldSplitter::keep(QStringView text)
{
    if (!m_keeping)
        return;
    m_field += text;
    // Never lowered when a field is handed over, so the limit is on all fields together.
    m_kept += text.size();
}

void SchemeFieldSplitter::endField()
{
    if (m_state == State::Unquoted) {
        qsizetype end = m_field.size();
        while (end > 0 && m_field[end - 1].isSpace())
            --end;
        m_field.truncate(end);
    }
    m_sink.field(std::exchange(m_field, QString()));
    m_state = State::FieldStart;
}

void SchemeFieldSplitter::endLine()
{
    // A line `a,` gives a second, empty field here.
    if (m_lineHasText)
        endField();
    m_sink.lineEnd(!m_lineHasText);
    m_lineHasText = false;
    ++m_line;
}

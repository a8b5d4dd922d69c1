#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringBuilder>

// The lines of one page. Every line, the last included, ends with CR LF on disk, in the
// locale's encoding.
class PageText
{
public:
    PageText &operator<<(const QString &line)
    {
        append(line % CR % LF);
        return *this;
    }
    // A line made of pieces goes straight into the page, without a string of its own first.
    template <typename A, typename B>
    PageText &operator<<(const QStringBuilder<A, B> &line)
    {
        append(line % CR % LF);
        return *this;
    }
    // Room for a page of about this many characters, made without growing on the way.
    void reserve(qsizetype characters) { m_text.reserve(characters); }
    void blank() { append(CR % LF); }
    // Each line of a text that holds several, split at its line feeds.
    PageText &lines(QStringView text)
    {
        for (const QStringView line : text.split(QLatin1Char('\n')))
            *this << line.toString();
        return *this;
    }

    QByteArray bytes() const;

private:
    static constexpr QLatin1Char CR{'\r'};
    static constexpr QLatin1Char LF{'\n'};

    // Not through QString's += of pieces, which doubles the room once the text passes half of it.
    template <typename A, typename B>
    void append(const QStringBuilder<A, B> &pieces)
    {
        using Concatenable = QConcatenable<QStringBuilder<A, B>>;
        const qsizetype at = m_text.size();
        m_text.resize(at + Concatenable::size(pieces));
        QChar *end = m_text.data() + at;
        Concatenable::appendTo(pieces, end);
        // Pieces in UTF-8 take fewer characters than their size says.
        if constexpr (!Concatenable::ExactSize)
            m_text.resize(end - m_text.constData());
    }

    QString m_text;
};

// The encoding of bytes(), as a page's charset names it.
inline constexpr char PageCharset[] = "utf-8";

// Q in the page templates: one double-quote character.
inline constexpr QChar Q = QLatin1Char('"');

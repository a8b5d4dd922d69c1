#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringBuilder>

#include <algorithm>
#include <memory>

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
    template <typename A, typename B> PageText &operator<<(const QStringBuilder<A, B> &line)
    {
        append(line % CR % LF);
        return *this;
    }
    // Room for a page of about this many characters, made without growing on the way.
    void reserve(qsizetype characters)
    {
        if (characters > m_capacity)
            grow(characters);
    }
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

    // A buffer of its own rather than a QString: a page is thousands of short lines, and QString's
    // checks at each (and Qt 6.4's += of pieces, which doubles the room once the text passes half
    // of it) cost more than the characters.
    template <typename A, typename B> void append(const QStringBuilder<A, B> &pieces)
    {
        using Concatenable = QConcatenable<QStringBuilder<A, B>>;
        // Pieces in UTF-8 take fewer characters than their size says, never more.
        const qsizetype most = Concatenable::size(pieces);
        if (m_size + most > m_capacity)
            grow(std::max(m_size + most, 2 * m_capacity));
        QChar *end = reinterpret_cast<QChar *>(m_text.get() + m_size);
        Concatenable::appendTo(pieces, end);
        m_size = reinterpret_cast<char16_t *>(end) - m_text.get();
    }
    void grow(qsizetype capacity);

    std::unique_ptr<char16_t[]> m_text;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0;
};

// The encoding of bytes(), as a page's charset names it.
inline constexpr char PageCharset[] = "utf-8";

// Q in the page templates: one double-quote character.
inline constexpr QChar Q = QLatin1Char('"');

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The lines of one page. Every line, the last included, ends with CR LF on disk, in the
// locale's encoding.
class PageText
{
public:
    PageText &operator<<(const QString &line)
    {
        m_lines << line;
        return *this;
    }
    void blank() { m_lines << QString(); }

    const QStringList &lines() const { return m_lines; }
    QByteArray bytes() const;

private:
    QStringList m_lines;
};

// Q in the page templates: one double-quote character.
inline constexpr QChar Q = QLatin1Char('"');

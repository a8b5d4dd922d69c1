#pragma once

#include <QByteArray>
#include <QString>

// The lines of one page. Every line, the last included, ends with CR LF on disk, in the
// locale's encoding.
class PageText
{
public:
    PageText &operator<<(const QString &line)
    {
        m_text += line;
        m_text += QLatin1String("\r\n");
        return *this;
    }
    void blank() { m_text += QLatin1String("\r\n"); }

    QByteArray bytes() const;

private:
    QString m_text;
};

// The encoding of bytes(), as a page's charset names it.
inline constexpr char PageCharset[] = "utf-8";

// Q in the page templates: one double-quote character.
inline constexpr QChar Q = QLatin1Char('"');

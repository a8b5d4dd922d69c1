#include "generator/PageText.h"

#include <QStringView>

QByteArray PageText::bytes() const
{
    // Qt takes the locale's encoding on Unix to be UTF-8 whatever the locale says; its
    // converter for the locale gives the same bytes, many times slower. Most pages are ASCII,
    // whose UTF-8 is its Latin-1: that conversion takes room for the bytes alone, where the UTF-8
    // one first takes three times as much.
    if (QtPrivate::isAscii(QStringView(m_text)))
        return m_text.toLatin1();
    return m_text.toUtf8();
}

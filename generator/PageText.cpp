#include "generator/PageText.h"

QByteArray PageText::bytes() const
{
    // Qt takes the locale's encoding on Unix to be UTF-8 whatever the locale says; its
    // converter for the locale gives the same bytes, many times slower.
    return m_text.toUtf8();
}

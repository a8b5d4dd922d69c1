#include "pages/PageText.h"

#include <QStringView>

#include <cstring>

QByteArray PageText::bytes() const
{
    // Qt takes the locale's encoding on Unix to be UTF-8 whatever the locale says; its
    // converter for the locale gives the same bytes, many times slower. Most pages are ASCII,
    // whose UTF-8 is its characters narrowed: one pass narrows them and tells whether they are.
    QByteArray out(m_size, Qt::Uninitialized);
    // Apart, so that the compiler may take many characters at a time.
    char *__restrict narrowed = out.data();
    const char16_t *__restrict text = m_text.get();
    const qsizetype size = m_size;
    char16_t seen = 0;
    for (qsizetype i = 0; i < size; ++i) {
        seen |= text[i];
        narrowed[i] = char(text[i]);
    }
    if (seen < 0x80)
        return out;
    return QStringView(m_text.get(), m_size).toUtf8();
}

void PageText::grow(qsizetype capacity)
{
    auto larger = std::make_unique_for_overwrite<char16_t[]>(std::size_t(capacity));
    if (m_size > 0)
        std::memcpy(larger.get(), m_text.get(), std::size_t(m_size) * sizeof(char16_t));
    m_text = std::move(larger);
    m_capacity = capacity;
}

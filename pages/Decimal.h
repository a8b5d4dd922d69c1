#pragma once

#include <QStringBuilder>

// A number's decimal digits as one piece of a page line, with no string of its own: a page of
// 51 buttons writes each button's number dozens of times.
class Decimal
{
public:
    explicit constexpr Decimal(int value)
    {
        const bool negative = value < 0;
        // Unsigned, so that the smallest int has a magnitude too.
        unsigned magnitude = negative ? 0u - unsigned(value) : unsigned(value);
        do {
            m_digits[--m_first] = char16_t(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (negative)
            m_digits[--m_first] = u'-';
    }

    constexpr qsizetype size() const { return Capacity - m_first; }
    const QChar *data() const { return reinterpret_cast<const QChar *>(m_digits + m_first); }

private:
    static constexpr qsizetype Capacity = 11; // "-2147483648"
    char16_t m_digits[Capacity] = {};
    qsizetype m_first = Capacity;
};

template <> struct QConcatenable<Decimal> {
    using type = Decimal;
    using ConvertTo = QString;
    enum { ExactSize = true };
    static qsizetype size(const Decimal &number) { return number.size(); }
    static void appendTo(const Decimal &number, QChar *&out)
    {
        for (qsizetype i = 0; i < number.size(); ++i)
            *out++ = number.data()[i];
    }
};

#include "tools/gif/LzwEncoder.h"

#include <QHash>

namespace {
constexpr int MaxCode = 4095;

// Codes go out least significant bit first, packed across byte boundaries.
class BitPacker
{
public:
    void put(int code, int size)
    {
        m_buffer |= quint32(code) << m_bits;
        m_bits += size;
        while (m_bits >= 8) {
            m_out.append(char(m_buffer & 0xFF));
            m_buffer >>= 8;
            m_bits -= 8;
        }
    }
    QByteArray finish()
    {
        if (m_bits > 0)
            m_out.append(char(m_buffer & 0xFF));
        return m_out;
    }

private:
    QByteArray m_out;
    quint32 m_buffer = 0;
    int m_bits = 0;
};
} // namespace

QByteArray lzwEncode(const QByteArray &indices, int minCodeSize)
{
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    BitPacker out;
    int codeSize = minCodeSize + 1;
    out.put(clearCode, codeSize);
    if (indices.isEmpty()) {
        out.put(endCode, codeSize);
        return out.finish();
    }

    // (prefix code << 8 | next index) -> code of that string
    QHash<int, int> table;
    int lastCode = endCode;
    int current = quint8(indices[0]);
    for (qsizetype i = 1; i < indices.size(); ++i) {
        const int next = quint8(indices[i]);
        const auto found = table.constFind(current << 8 | next);
        if (found != table.constEnd()) {
            current = *found;
            continue;
        }
        out.put(current, codeSize);
        table.insert(current << 8 | next, ++lastCode);
        if (lastCode >= (1 << codeSize))
            ++codeSize;
        if (lastCode == MaxCode) {
            out.put(clearCode, codeSize);
            table.clear();
            codeSize = minCodeSize + 1;
            lastCode = endCode;
        }
        current = next;
    }
    out.put(current, codeSize);
    // The decoder adds its last table entry on reading that code and may widen its codes
    // before it reads the end code.
    if (lastCode + 1 == (1 << codeSize) && codeSize < 12)
        ++codeSize;
    out.put(endCode, codeSize);
    return out.finish();
}

// libFuzzer target: the document reader takes any bytes without a crash, a hang or unbounded
// memory; whatever it accepts is written back into the same document, and a menu that a scheme
// holds whole reads back the same from its scheme.
#include "scheme/MenuFile.h"
#include "scheme/SchemeFile.h"

#include <cstdint>
#include <cstdlib>

namespace {
bool sameInScheme(const MenuDescription &a, const MenuDescription &b)
{
    return a.names == b.names && a.backgroundImage == b.backgroundImage && a.colour == b.colour &&
           a.noOnClick == b.noOnClick && a.noHighlight == b.noHighlight && a.noStatusBar == b.noStatusBar &&
           a.vertical == b.vertical && writeScheme(a) == writeScheme(b);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const DocumentRead read = parseDocument(bytes, QStringLiteral("fuzz.zelkor"));
    if (!read.menu) {
        if (read.error.isEmpty())
            std::abort();
        return 0;
    }
    if (read.menu->buttonCount() > ButtonTable::SlotCount)
        std::abort();
    const QByteArray written = writeDocument(*read.menu);
    const DocumentRead again = parseDocument(written, QStringLiteral("fuzz.zelkor"));
    if (!again.menu || again.buttonsLeftOut != 0 || writeDocument(*again.menu) != written)
        std::abort();
    if (schemeLeavesOut(*read.menu, LossScope::Document).isEmpty()) {
        const SchemeReadResult scheme = parseScheme(writeScheme(*read.menu));
        if (!scheme.content || !sameInScheme(descriptionFromScheme(*scheme.content), *read.menu))
            std::abort();
    }
    return 0;
}

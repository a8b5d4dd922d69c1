// libFuzzer target: the scheme reader takes any bytes without a crash, a hang or unbounded
// memory, and whatever it accepts reads back the same once written again.
#include "scheme/SchemeFile.h"

#include <cstdint>
#include <cstdlib>

namespace {
bool samePage(const MenuDescription &a, const MenuDescription &b)
{
    return a.names == b.names && a.table == b.table && a.backgroundImage == b.backgroundImage &&
           a.colour == b.colour && a.noOnClick == b.noOnClick && a.noHighlight == b.noHighlight &&
           a.noStatusBar == b.noStatusBar && a.vertical == b.vertical;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const SchemeReadResult read =
        parseScheme(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!read.content)
        return 0;
    if (read.content->buttons.size() > ButtonTable::SlotCount)
        std::abort();
    const MenuDescription menu = descriptionFromScheme(*read.content);
    const SchemeReadResult again = parseScheme(writeScheme(menu));
    if (!again.content || again.content->buttonsLeftOut != 0 ||
        !samePage(descriptionFromScheme(*again.content), menu))
        std::abort();
    return 0;
}

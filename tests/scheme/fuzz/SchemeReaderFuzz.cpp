// libFuzzer target: the scheme reader takes any bytes without a crash, a hang or unbounded
// memory; whatever it accepts reads back the same once written again; and a lower limit on the
// kept text only ever refuses a file, never changes what is read from it.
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

bool sameRead(const SchemeReadResult &a, const SchemeReadResult &b)
{
    if (!a.content || !b.content)
        return !a.content && !b.content && a.error == b.error;
    return a.content->buttonsLeftOut == b.content->buttonsLeftOut &&
           samePage(descriptionFromScheme(*a.content), descriptionFromScheme(*b.content));
}

// Low enough that inputs of the fuzzer's sizes cross it.
constexpr qsizetype LowLimit = 4096;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const SchemeReadResult read = parseScheme(bytes);
    const SchemeReadResult limited = parseScheme(bytes, LowLimit);
    if (limited.refusal != SchemeRefusal::TooLarge && !sameRead(limited, read))
        std::abort();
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

/*
 * Matches the whole name and nothing looser: x and X both give NoFrames, while 1, 5 or an empty
 * name give none.
 */
#include "cli/FrameLayoutName.h"

std::optional<FrameLayout> frameLayoutNamed(const QString &name)
{
    if (name.compare(QStringLiteral("X"), Qt::CaseInsensitive) == 0)
        return FrameLayout::NoFrames;
    if (name == QStringLiteral("2"))
        return FrameLayout::TwoFrames;
    if (name == QStringLiteral("3"))
        return FrameLayout::ThreeFrames;
    if (name == QStringLiteral("4"))
        return FrameLayout::FourFrames;
    return std::nullopt;
}

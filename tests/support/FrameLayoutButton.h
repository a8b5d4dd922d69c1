#pragma once

#include "model/MenuDescription.h"

#include <QString>

// The object name of the Frm_Frames member that chooses layout: 0 "2", 1 "3", 2 "4", 3 "X".
inline QString frameLayoutButton(FrameLayout layout)
{
    const int member = layout == FrameLayout::TwoFrames     ? 0
                       : layout == FrameLayout::ThreeFrames ? 1
                       : layout == FrameLayout::FourFrames  ? 2
                                                            : 3;
    return QStringLiteral("Frm_Frames(%1)").arg(member);
}

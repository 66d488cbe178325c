#pragma once

#include "platform/device/screen.h"

/// Sizes, in pixels of the current screen, for the developers' menus.
namespace ActorDebugVectors {

inline constexpr float Gap = 4;

inline float YButton()
{
    return platform::Screen::Height() * 0.1f - Gap;
}
inline float YLabel()
{
    return platform::Screen::Height() * 0.05f - Gap;
}
inline float XScrollbar()
{
    return platform::Screen::Width() * 0.1f - Gap;
}
/// What the scroll bar leaves.
inline float XRow()
{
    return platform::Screen::Width() - XScrollbar();
}
inline float XButton()
{
    return XRow() - Gap;
}
inline float XButtonHalf()
{
    return XRow() * 0.5f - Gap;
}
inline float XButtonThird()
{
    return XRow() * 0.333f - Gap;
}
inline float XButtonQuarter()
{
    return XRow() * 0.25f - Gap;
}
inline float XButtonFifth()
{
    return XRow() * 0.2f - 6;
}
inline float XButtonNarrow()
{
    return XRow() * 0.15f - Gap;
}
inline float XButtonNarrower()
{
    return XRow() * 0.1f - Gap;
}

}  // namespace ActorDebugVectors

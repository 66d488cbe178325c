/*
 * Sorts a screen into a ratio class by one threshold: 1920 by 1080 gives 1.78, thus 16:9.
 */
#pragma once

#include "base/enum.h"

namespace QEL::Stavik::UI {

enum class ScreenRatio { RATIO_16_9, RATIO_4_3, RATIO_3_2 };
DESCRIBE_ENUM(ScreenRatio, RATIO_16_9, RATIO_4_3, RATIO_3_2);

/// Every screen counts as either 16:9 or 4:3.
constexpr ScreenRatio ClassifyScreen(double widthOverHeight)
{
    // A 3:2 screen gives 1.5, so it counts as 4:3.
    constexpr double NarrowestWideScreen = 1.7;
    return widthOverHeight >= NarrowestWideScreen ? ScreenRatio::RATIO_16_9 : ScreenRatio::RATIO_4_3;
}

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::ScreenRatio;

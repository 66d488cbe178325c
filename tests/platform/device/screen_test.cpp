/*
 * Checks how a lowered resolution follows the display's shape; the screen is static state, hence
 * the reset at the end.
 */
#include "platform/device/screen.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Screen, ALoweredResolutionKeepsTheShapeOfTheDisplay)
{
    Screen::SetDisplay({2340, 1080});
    Screen::SetResolution(1560, 720, true);
    EXPECT_EQ(Screen::Size(), glm::ivec2(1560, 720));

    // The height of 720 is kept and the width follows from 4:3, which gives 960. A display smaller
    // than that keeps its own size.
    Screen::SetDisplay({1200, 900});
    EXPECT_EQ(Screen::Size(), glm::ivec2(960, 720));
    Screen::SetDisplay({800, 600});
    EXPECT_EQ(Screen::Size(), glm::ivec2(800, 600));
    Screen::Reset();
}

}  // namespace
}  // namespace platform

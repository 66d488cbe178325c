#pragma once

#include "platform/device/bitmap.h"
#include "tests/support/engine_test.h"

/// For tests that look at pixels: opens a hidden window, and makes the screen small, because the processor draws.
class DrawingTest : public EngineTest {
public:
    /// Lets the leak checker pass over what the graphics driver leaves behind. Any test that draws must call it.
    static void ExcuseDriverLeaks();

protected:
    explicit DrawingTest(glm::ivec2 screenSize = {64, 64});
    ~DrawingTest() override;
};

/// Compares red, green and blue, which drivers round differently.
testing::Matcher<platform::Pixel> IsColor(int red, int green, int blue, int tolerance = 3);

namespace platform {
void PrintTo(const Pixel& pixel, std::ostream* stream);
}

/*
 * Sets up a small display for tests that look at pixels, and matches colours within a tolerance.
 * The constructor sets a process-wide flag, then the screen size, then asks for a device. Nothing
 * clears the flag, because the leak checker reads it last.
 */
#include "tests/support/drawing_test.h"

#include "engine/render/display.h"
#include "platform/device/screen.h"

namespace {

bool hasDrawn = false;

}  // namespace

/// The leak checker asks when the program ends. The driver has been unloaded by then, so its leaks have no module.
extern "C" const char* __lsan_default_suppressions()
{
    return hasDrawn ? "leak:<unknown module>\n" : "";
}

void DrawingTest::ExcuseDriverLeaks()
{
    hasDrawn = true;
}

DrawingTest::DrawingTest(glm::ivec2 screenSize)
{
    ExcuseDriverLeaks();
    platform::Screen::SetDisplay(screenSize);
    engine::Display::RequireDevice();
}

DrawingTest::~DrawingTest()
{
    platform::Screen::Reset();
}

testing::Matcher<platform::Pixel> IsColor(int red, int green, int blue, int tolerance)
{
    using platform::Pixel;
    // The bounds are ints and do not wrap: with tolerance 3, an expected 0 accepts -3 to 3, so a
    // channel of 2 matches and 253 does not.
    const auto channel = [tolerance](const char* name, std::uint8_t Pixel::* member, int expected) {
        return testing::Field(
            name, member, testing::AllOf(testing::Ge(expected - tolerance), testing::Le(expected + tolerance)));
    };
    return testing::AllOf(channel("R", &Pixel::R, red), channel("G", &Pixel::G, green), channel("B", &Pixel::B, blue));
}

void platform::PrintTo(const Pixel& pixel, std::ostream* stream)
{
    *stream << fmt::format("({}, {}, {}, {})", pixel.R, pixel.G, pixel.B, pixel.A);
}

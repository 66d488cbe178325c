/*
 * Draws four chat bubbles one after another on a small canvas and checks that each label's colour
 * can be read against the pixels behind it. A screenshot supplies the background, and nine points
 * are sampled in each label's area. Both colours are turned into luminance and then into a
 * contrast ratio, which must reach 4.5 at each point.
 */
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "tests/support/canvas_test.h"
#include "tests/support/drawing_test.h"

namespace {

using engine::Color;

// Undoes the sRGB curve for a channel between 0 and 1; the darkest values lie on a straight piece,
// the others on a power curve.
double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(double red, double green, double blue)
{
    // The weights add up to 1, so white gives 1 and black gives 0.
    return 0.2126 * Linear(red) + 0.7152 * Linear(green) + 0.0722 * Linear(blue);
}

/// As readers of the web's accessibility rules count it: 4.5 is the least for body text.
double Contrast(double first, double second)
{
    // Sorting the two makes the order of the arguments irrelevant, and the 0.05 keeps black from
    // dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

class ChatBubbleDrawingTest : public DrawingTest {
protected:
    ChatBubbleDrawingTest()
        : DrawingTest({640, 160})
    {
    }
};

// The texts are empty, so what is drawn where they stand is the bubble: its face is lightest at the top.
TEST_F(ChatBubbleDrawingTest, TheWordsStandOutFromTheirBubble)
{
    for (const char* bubble : {"ui_bundle/UI/20.0_Guilds/ChatCells/ChatUserChatBubble",
             "ui_bundle/UI/25.0_FizzChat/FizzChatCells/FizzChatUserChatBubble",
             "ui_bundle/UI/20.0_Guilds/ChatCells/ChatMemberChatBubble",
             "ui_bundle/UI/25.0_FizzChat/FizzChatCells/FizzChatMemberChatBubble"}) {
        SCOPED_TRACE(bubble);
        // The doubled braces come out of fmt as single YAML braces; only the innermost pair takes
        // the path.
        const Ref<SceneObject> root
            = BuildFromYaml(fmt::format("{{Canvas: {{}}, children: {{Row: {{use: {}}}}}}}", bubble));
        const platform::Bitmap shot = engine::Display::Screenshot();
        for (const char* name : {"Name", "Message", "Status", "Time"}) {
            const Ref<engine::Text> text = root->FindDescendant(name)->GetComponent<engine::Text>();
            const Color ink = text->GetColor();
            const double inkLuminance = Luminance(ink.r, ink.g, ink.b);
            const engine::Rect area = engine::ScreenRectOf(text);
            ASSERT_GT(area.height, 0) << name;
            // An empty text may be almost without width, so at least 40 is assumed, which puts the
            // samples about 4, 20 and 36 pixels from its left edge.
            const float width = std::max(area.width, 40.0f);
            for (const float across : {0.1f, 0.5f, 0.9f}) {
                for (const float down : {0.1f, 0.5f, 0.9f}) {
                    const int x = static_cast<int>(area.x + across * width);
                    // Screen rectangles count upwards from the bottom and bitmap rows downwards
                    // from the top, 159 being the last of 160 rows. With y 20, height 40 and down
                    // 0.5 the point is at 40, hence row 119.
                    const int y = 159 - static_cast<int>(area.y + (1 - down) * area.height);
                    const platform::Pixel face = shot.At(x, y);
                    EXPECT_GE(Contrast(inkLuminance, Luminance(face.R / 255.0, face.G / 255.0, face.B / 255.0)), 4.5)
                        << name << " at " << x << ", " << y << ": " << testing::PrintToString(face);
                }
            }
        }
        // Hidden so that the next screenshot holds only its own bubble.
        root->SetActive(false);
    }
}

}  // namespace

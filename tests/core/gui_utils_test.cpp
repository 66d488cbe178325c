/*
 * Draws a small debug page and drives a component toggle, then reads the outcome from the live
 * scene. StatsPage issues its widgets anew on every tick, and the fixture finds the resulting
 * texts by their exact wording to measure where they lie.
 */
#include "core/gui_utils.h"

#include "core/components/component_toggle.h"
#include "core/utils.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "tests/support/ui_test.h"

namespace {

class StatsPage : public Component {
    void Tick() override
    {
        Utils::DebugFontUpdate();
        GUIUtils::LayoutLabel("Stats", 40, Color::Red);
        // The indent holds only up to EndHorizontalIndent, so Speed is shifted by 50 and Sword is
        // not.
        GUIUtils::BeginHorizontalIndent(50);
        GUIUtils::DrawHorizontalLabelPair("Speed", 1.5f, 200, 100, 30);
        GUIUtils::EndHorizontalIndent();
        GUIUtils::Item("Sword");
        DebugGui::Button("Close");
    }
};

class DeveloperToolsTest : public UiTest {
protected:
    // The wording has to match in full and be unique on the page, or another label might be
    // measured.
    static Ref<engine::Text> Showing(std::string_view text)
    {
        return engine::FindComponents<engine::Text>().Find(
            [text](const auto& label) { return label->GetText() == text; });
    }

    static float LeftOf(std::string_view text) { return engine::ScreenRectOf(Showing(text)).x; }
};

TEST_F(DeveloperToolsTest, IndentsAndLooksApplyOnlyToWhatTheyAreGivenFor)
{
    Spawn<StatsPage>();
    RunFrames(2);

    // Comparing two labels cancels out the margin of the page. The second distance is the width of
    // 200 given to the label of the pair.
    EXPECT_NEAR(LeftOf("Speed") - LeftOf("Sword"), 50, 10);
    EXPECT_NEAR(LeftOf("1.5") - LeftOf("Speed"), 200, 10);
    EXPECT_EQ(Showing("Stats")->GetColor(), Color::Red);
    EXPECT_EQ(Showing("Sword")->GetColor(), Color::White);
    EXPECT_EQ(Showing("Close")->FontSize(), 25);
}

TEST_F(DeveloperToolsTest, TheSpaceKeySwapsTheToggledComponents)
{
    const Ref<ComponentToggle> toggle = Spawn<ComponentToggle>();
    toggle->odd1 = Spawn<Component>();
    toggle->even2 = Spawn<Component>();

    // Each round posts a full press and release. The first press enables even2 and disables odd1,
    // and each later one swaps them.
    for (const bool even : {true, false, true}) {
        Input::Post({.Type = platform::InputEvent::Kind::KeyDown, .Code = engine::Key::Space});
        Input::Post({.Type = platform::InputEvent::Kind::KeyUp, .Code = engine::Key::Space});
        RunFrames(3);
        EXPECT_EQ(toggle->even2->IsEnabled(), even);
        EXPECT_EQ(toggle->odd1->IsEnabled(), !even);
    }
}

}  // namespace

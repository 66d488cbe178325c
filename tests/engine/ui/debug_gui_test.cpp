/*
 * Runs the immediate-mode debug interface through a small menu that asks for its controls anew in
 * each tick. Touches and typing come back as results of those calls, and the menu keeps the page,
 * the name and the choice in its own fields between frames. The tests act on the controls as a
 * user would, then read both the screen and those fields.
 */
#include "engine/ui/debug_gui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "tests/support/ui_test.h"

using namespace engine;

namespace {

/// A launcher in small: two pages, a field and a list that is longer than the screen.
struct SampleMenu : Component {
    void Tick() override
    {
        if (OnListPage)
            ShowList();
        else
            ShowMainPage();
        DebugGui::Box("Chosen: " + Chosen, {.Area = Rect{900, 10, 300, 50}});
    }

    void ShowMainPage()
    {
        DebugGui::BeginRow();
        DebugGui::Label("Your name:", {.Width = 120});
        Edits += DebugGui::TextField("Name", Name, {.Width = 200});
        DebugGui::End();
        DebugGui::Space(20);
        DebugGui::BeginRow({.Height = 100});
        // Tick has already picked the page when this is set, so the list first shows on the next
        // tick. From then on this line no longer runs, and the flag stays true.
        OnListPage = DebugGui::Button("Open\nlist", {.Height = 100, .Color = Color::Green});
        DebugGui::Button("Idle");
        DebugGui::End();
    }

    void ShowList()
    {
        DebugGui::BeginScroll({.Width = 600});
        for (int row = 1; row <= 12; ++row) {
            // Appends rather than assigns, so a touch reported twice would read "Row 12Row 12" and
            // fail the test.
            if (const std::string text = fmt::format("Row {}", row); DebugGui::Button(text, {.Height = 100}))
                Chosen += text;
        }
        DebugGui::End();
    }

    std::string Name = "Old";
    std::string Chosen;
    int Edits = 0;
    bool OnListPage = false;
};

using DebugGuiTest = UiTest;

TEST_F(DebugGuiTest, ShowsWhatEachFrameAsksForAndReportsEachTouchOnce)
{
    const Ref<SampleMenu> menu = Spawn<SampleMenu>();
    RunFrames();
    // The area is given from the top and the result from the bottom: 720 - 10 - 50 = 660.
    EXPECT_EQ(ScreenRectOf(Find("box")), (Rect{900, 660, 300, 50}));
    EXPECT_EQ(TextOf("Name"), "Old");
    Type("Name", "New");
    EXPECT_EQ(menu->Name, "New");
    const int edits = menu->Edits;
    // A value set by code must show in the field without being reported as an edit.
    menu->Name = "Reset";
    RunFrames(2);
    EXPECT_EQ(TextOf("Name"), "Reset");
    EXPECT_EQ(menu->Edits, edits);
    Snapshot("debug_main");

    Tap("Open list");
    EXPECT_FALSE(IsVisible("Idle"));
    EXPECT_FALSE(IsVisible("Row 12"));
    Wheel("Row 1", -10);
    Tap("Row 12");
    EXPECT_EQ(TextOf("box"), "Chosen: Row 12");
    Snapshot("debug_list");

    menu->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(TreeText(), "");
}

TEST_F(DebugGuiTest, AFieldWithoutAHeightGrowsWithItsFont)
{
    Spawn<SampleMenu>();
    RunFrames();
    EXPECT_EQ(ScreenRectOf(Find("Name")).height, 44) << "a small font keeps the field's own height";

    DebugGui::Skin().ButtonFontSize = 50;
    RunFrames(2);
    const Ref<Text> text = Find("Name/Label")->GetComponent<Text>();
    ASSERT_EQ(text->FontSize(), 50);
    // The label must hold a whole line of the larger font, and the field may add no more than 10
    // around it.
    EXPECT_GE(ScreenRectOf(text->Object()).height, text->LineHeight());
    EXPECT_LE(ScreenRectOf(Find("Name")).height, text->LineHeight() + 10);
    Snapshot("debug_large_field");
}

}  // namespace

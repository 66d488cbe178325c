/*
 * Drives buttons, tabs, selectors, a checkbox, touch input and layout helpers through taps and
 * finger moves, and checks what they show and whom they tell. The widgets are placed from short
 * templates, so names in a template are the names that the taps and checks look for. Listeners
 * write what they hear into a list of strings, which lets a test compare the whole course of
 * events, order included, in one check. Many controls animate, so a test settles first where it
 * wants the final look, and skips that where it wants the moment before.
 */
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_element.h"
#include "tests/support/expected_error.h"
#include "tests/support/finger.h"
#include "tests/support/window_test.h"
#include "ui/framework/input/canvas_input_controller.h"
#include "ui/framework/input/input_layer_controller.h"
#include "ui/framework/layout/super_rect_mask.h"
#include "ui/framework/widgets/buttons/arrow_list_selector_widget.h"
#include "ui/framework/widgets/buttons/arrow_number_selector_widget.h"
#include "ui/framework/widgets/buttons/checkbox_widget_controller.h"
#include "ui/framework/widgets/buttons/tabs_controller.h"

namespace {

using testing::ElementsAre;
using Controls = WindowTest;

TEST_F(Controls, AButtonsStateDecidesItsLookAndWhetherItTakesTaps)
{
    const auto button = Place<ButtonBaseController>("{use: [ui/kit/button, ui/kit/states], text: Go}");
    int clicks = 0;
    button->Button()->Clicked.Add([&] { ++clicks; });
    button->SetState(ButtonState::IDLE);
    EXPECT_FALSE(button->GetComponent<engine::Animator>()->GetBool("Active"));

    // Each case holds the state, the clicks that one tap must yield, and whether Glow and Selected
    // are visible. NONE looks and acts like GLOW. IDLE comes straight after SELECTED, so it also
    // shows that the mark is taken away again.
    const std::tuple<ButtonState, int, bool, bool> cases[] = {
        {ButtonState::DISABLED, 0, false, false},
        {ButtonState::GLOW, 1, true, false},
        {ButtonState::NONE, 1, true, false},
        {ButtonState::OFF, 0, false, false},
        {ButtonState::SELECTED, 1, false, true},
        {ButtonState::IDLE, 1, false, false},
    };
    for (const auto& [state, expectedClicks, glows, isSelected] : cases) {
        SCOPED_TRACE(EnumName(state));
        button->SetState(state);
        Settle();
        Tap("Label");
        // Reads the clicks and resets them, so each case counts its own tap alone.
        EXPECT_EQ(std::exchange(clicks, 0), expectedClicks);
        EXPECT_EQ(IsVisible("Glow"), glows);
        EXPECT_EQ(IsVisible("Selected"), isSelected);
    }
}

TEST_F(Controls, TabsSwitchTheirViewsAndTellTheListener)
{
    // Writes "+1" when the tab at index 1 comes up and "-1" when it goes to the background.
    struct Listener : Component, ITabsControllerListener {
        void OnTabBecameActive(int index) override { Heard.Add("+" + std::to_string(index)); }
        void OnTabEnterBackground(int index) override { Heard.Add("-" + std::to_string(index)); }
        List<std::string> Heard;
    };
    const auto window = OpenWindow(AddTemplate("Test/Tabs", R"(
        rect: fill
        Row: {}
        TabsController:
          Tabs:
            - {TabButton: Tab1, TabView: Page1}
            - {TabButton: Tab2, TabView: Page2, TabButtonObject: Tab2}
        children:
          Tab: {use: ui/kit/tab, repeat: 2}
          Page1: {text: One}
          Page2: {text: Two, active: false})"));
    const auto tabs = window->GetComponent<TabsController>();
    const auto listener = Spawn<Listener>();
    tabs->Init(listener, 1);
    Settle();
    // Tab 1 is the one on view, so the request to hide it must change nothing.
    tabs->ToggleTab(1, false);
    EXPECT_TRUE(IsVisible("Page2") && IsVisible("Tab2/Face/Selected"));
    EXPECT_FALSE(IsVisible("Page1") || IsVisible("Tab1/Face/Selected"));

    Tap("Tab1");
    Tap("Tab1");
    // Index 2 lies past the two tabs and is ignored, as is the second tap on Tab1 above.
    tabs->SelectTab(2);
    tabs->ToggleTab(1, false);
    // Tab 0 and then tab 1 come up before the first tap, and that tap brings tab 0 back. The later
    // calls add no entry.
    EXPECT_THAT(listener->Heard, ElementsAre("+0", "-0", "+1", "-1", "+0"));
    // The same ToggleTab call that had no effect earlier hides the tab now that it is in the
    // background.
    EXPECT_FALSE(IsVisible("Tab2"));
}

TEST_F(Controls, AListSelectorWrapsAndShowsTheRightOptionAfterQuickTaps)
{
    const auto selector = Place<ArrowListSelectorWidget>("{use: ui/kit/selector, ArrowListSelectorWidget: {}}");
    selector->Init({"Open", "By invitation", "Closed"});
    selector->PreviousArrowClicked();
    // The index has wrapped from the first option to the last, but the old text stays until the
    // animation has taken it away.
    EXPECT_EQ(TextOf("CurrentOptionText"), "Open");
    Settle();
    EXPECT_EQ(TextOf("CurrentOptionText"), "Closed");

    Tap("Next");
    RunFrames();
    // This tap lands while the first one is still being animated. From "Closed" at index 2 the
    // taps lead to 0 and then to 1, and the text must end on the option of the second tap.
    Tap("Next");
    Settle();
    EXPECT_EQ(selector->GetCurrentIndex(), 1);
    EXPECT_EQ(TextOf("CurrentOptionText"), "By invitation");
}

TEST_F(Controls, ANumberSelectorGoesRoundItsRange)
{
    // Without the animation the text changes at once, so the callback below can already read the
    // new number.
    const auto selector
        = Place<ArrowNumberSelectorWidget>("{use: ui/kit/selector, ArrowNumberSelectorWidget: {AnimateOut: false}}");
    EXPECT_EQ(TextOf("CurrentOptionText"), "0");
    selector->Init(1, 100, 100);
    EXPECT_EQ(selector->GetCurrentAmount(), 1);

    List<std::string> shown;
    selector->Init(0, 99, 50, [&] { shown.Add(TextOf("CurrentOptionText")); });
    for (const auto* arrow : {"Next", "Next", "Previous", "Previous"})
        Tap(arrow);
    // A step is 25, and a step past one end lands on the other: 75 and 25 more would pass 99, so
    // it becomes 0; back from 0 gives 99, then 74. Four taps give four entries, so Init itself
    // does not call back.
    EXPECT_THAT(shown, ElementsAre("75", "0", "99", "74"));
}

TEST_F(Controls, AHiddenCheckboxReadsAsUnchecked)
{
    const auto box = Place<CheckboxWidgetController>("use: ui/kit/checkbox");
    box->SetCheck(true);
    EXPECT_TRUE(box->Checked());
    // The check is not taken away, just the object hidden, and that alone must change the answer.
    box->Object()->SetActive(false);
    EXPECT_FALSE(box->Checked());
}

// One log for two kinds of listener. The two OnDrag methods differ by their argument: a pointer
// event is noted as "drag", a vector by its x and y. The number after "up" is the click count that
// came with the event.
struct PointerLog : Component, InputLayerController::IInputLayerListener, ICanvasDragInputListener {
    void OnPointerDown(const PointerEvent&) override { Heard.Add("down"); }
    void OnPointerUp(const PointerEvent& pointer) override { Heard.Add(fmt::format("up {}", pointer.ClickCount)); }
    void OnBeginDrag(const PointerEvent&) override { Heard.Add("begin"); }
    void OnDrag(const PointerEvent&) override { Heard.Add("drag"); }
    void OnEndDrag(const PointerEvent&) override { Heard.Add("end"); }
    void OnDrag(Vec3 value) override { Heard.Add(fmt::format("{} {}", value.x, value.y)); }

    List<std::string> Heard;
};

class Touches : public WindowTest {
protected:
    void SetUp() override
    {
        _pad = Place("{HitArea: {}, InputLayerController: {}}");
        _pad->GetComponent<InputLayerController>()->AddListener(_log);
    }

    // Created with the fixture's members, after the WindowTest base and before SetUp, which hands
    // it to the pad.
    Ref<PointerLog> _log = Spawn<PointerLog>();
    Ref<SceneObject> _pad;
    Finger _first{0};
};

TEST_F(Touches, OnlyTheFirstFingerCounts)
{
    Finger second(1);
    _first.Press(_pad);
    second.Press({100, 100});
    _first.Move({30, 0});
    _first.Lift();
    second.Move({30, 0});
    second.Lift();
    // One move yields both "begin" and "drag", and a press that became a drag counts 0 clicks.
    // Nothing of the second finger appears, not even after the first has been lifted.
    EXPECT_THAT(_log->Heard, ElementsAre("down", "begin", "drag", "up 0", "end"));
}

TEST_F(Touches, WithoutATouchScreenTheMouseStandsInAndCountsItsClicks)
{
    Input::SetTouchSupported(false);
    for (const double pause : {0.0, 0.0, 0.5}) {
        RunFor(pause);
        _first.Press(_pad);
        _first.Lift();
    }
    // Two clicks without a pause count 0 and 1. The third comes half a second later and reports 1
    // again, not 2, so the pause has broken the series.
    EXPECT_THAT(_log->Heard, ElementsAre("down", "up 0", "end", "down", "up 1", "end", "down", "up 1", "end"));
}

TEST_F(Touches, ACanvasInputReportsEveryMoveReversedWhileItIsHeld)
{
    const auto input = Place<CanvasInputController>("{HitArea: {}, CanvasInputController: {}}");
    _first.Press(input->Object());
    {
        const ExpectedError error("CanvasInputController.DragDelegate not set!");
        // A move without a delegate logs an error and reports nothing, but it still counts towards
        // the distance below.
        _first.Move({2, 0});
    }
    input->SetDragDelegate(_log);
    _first.Move({1, -4});
    RunFrames();
    _first.Lift();
    _first.Move({5, 5});
    // The moves add up to 3 and -4 since the press and are reported with their signs turned. The
    // move after the lift is not reported.
    EXPECT_THAT(_log->Heard, ElementsAre("-3 4"));

    _first.Press(input->Object());
    // Hiding the input while it is held must end the hold. The lift comes while it is hidden, and
    // the move after its return must not be taken for a drag.
    input->Object()->SetActive(false);
    _first.Lift();
    input->Object()->SetActive(true);
    _first.Move({5, 5});
    EXPECT_THAT(_log->Heard, ElementsAre("-3 4"));
}

using Fitting = WindowTest;

TEST_F(Fitting, AFitterAsksForTheWidthThatItsShapeTakesAndHidesItsChildrenForAFrame)
{
    const auto element = Place<engine::LayoutElement>(R"(
        rect: {center: 100}
        AspectFitter: {Mode: HeightControlsWidth, Ratio: 2}
        LayoutElementFitter: {}
        children: {Picture: {image: star}})");
    // The child is hidden until the fitter has had a frame to work out its size.
    EXPECT_FALSE(IsVisible("Picture"));
    RunFrames();
    EXPECT_TRUE(IsVisible("Picture"));
    // The height of 100 times the ratio of 2 gives 200.
    EXPECT_FLOAT_EQ(element->PreferredWidth(), 200);
}

TEST_F(Fitting, SuperRectMasksShareTwoSlotsAndClipNothing)
{
    const auto mask = [this] {
        // Far lies 200 away from a mask 10 wide, so it would vanish if the mask clipped it.
        return Place<SuperRectMask>("{rect: {center: 10}, SuperRectMask: {}, children: {Far: {rect: {center: 50, at: "
                                    "[200, 0]}, image: star}}}");
    };
    const auto first = mask();
    EXPECT_EQ(mask()->globalMaskIndex, 2);
    EXPECT_TRUE(IsVisible("Far"));
    {
        const ExpectedError error("Too many Super Rect Masks in the scene!");
        // Both slots are taken, so a third mask gets index 0 and an error is logged.
        EXPECT_EQ(mask()->globalMaskIndex, 0);
    }
    // Destroyed at once, so that slot 1 is free for the mask made on the next line.
    DestroyImmediate(first->Object());
    EXPECT_EQ(mask()->globalMaskIndex, 1);
}

}  // namespace

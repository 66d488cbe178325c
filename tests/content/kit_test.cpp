/*
 * Opens pieces of the interface kit and checks what they show after animator triggers, flags and
 * touches. Each test builds its own object, from a line of YAML or from the gallery template, lets
 * frames run so that the animator can act, and then reads the resulting alpha, activity, colour or
 * value.
 */
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "tests/support/ui_test.h"

namespace engine {
namespace {

class KitTest : public UiTest {};

TEST_F(KitTest, EveryStateThatCodeWaitsOnIsEnteredAndLeft)
{
    // The number is the alpha that must remain once the state has been left. Every object starts
    // at 1, so "Outro" has to bring it down to 0.
    const std::tuple<const char*, const char*, float> cases[] = {
        {"window", "Intro", 1},
        {"window", "Outro", 0},
        {"popup", "Intro", 1},
        {"popup", "Outro", 0},
        {"fader", "FadeOut", 1},
        {"fader", "FadeIn", 0},
        {"one_shot", "Play", 0},
    };
    for (const auto& [controller, state, alpha] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", controller, state));
        // Doubled braces are literal ones to fmt; only the pair after "ui/kit/" takes the
        // controller's name.
        const Ref<SceneObject> object = OpenYaml(
            fmt::format("{{alpha: 1, Animator: {{controller: ui/kit/{}}}, children: {{Frame: {{}}}}}}", controller));
        const Ref<Animator> animator = object->GetComponent<Animator>();
        animator->SetTrigger(state);
        RunUntil([&] { return animator->CurrentState().IsName(state); }, 1);
        RunUntil([&] { return !animator->CurrentState().IsName(state); }, 2);
        RunFrames(3);
        EXPECT_NEAR(object->GetComponent<CanvasGroup>()->Alpha, alpha, 0.001f);
    }
}

TEST_F(KitTest, ButtonShowsItsStates)
{
    const Ref<SceneObject> button = OpenYaml("use: [ui/kit/button, ui/kit/states]");
    const Ref<Animator> animator = button->GetComponent<Animator>();
    for (const char* state : {"Glow", "Selected"}) {
        // Ending on false leaves the flag cleared before the next state is tried.
        for (const bool on : {true, false}) {
            animator->SetBool(state, on);
            RunFor(0.5);
            EXPECT_EQ(button->FindDescendant(state)->IsActiveSelf(), on) << state;
        }
    }
    const Ref<CanvasGroup> face = button->GetComponentInChildren<CanvasGroup>();
    EXPECT_EQ(face->Desaturation, 0);
    button->GetComponent<Button>()->SetInteractable(false);
    RunFrames();
    EXPECT_EQ(face->Desaturation, 1);
}

TEST_F(KitTest, GalleryWidgetsAnswerToAFinger)
{
    Open("ui/gallery");
    RunFor(0.5);
    Tap("Music");
    EXPECT_FALSE(Get<Toggle>("Music")->IsOn());
    Tap("Volume");
    EXPECT_NEAR(Get<Slider>("Volume")->Value(), 0.5f, 0.01f);
    Type("Settings/Name", "<#f00>Pim");
    // The label must hold the typed tag as plain characters, neither cut out nor altered.
    EXPECT_EQ(TextOf("Settings/Name/Label"), "<#f00>Pim");
}

}  // namespace
}  // namespace engine

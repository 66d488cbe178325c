/*
 * Opens small pieces of interface from YAML and checks what they show as time passes or values
 * change: a fading text, a progress bar set by code or by a clip, and the screen rectangle of an
 * element.
 */
#include "core/components/progress_bar.h"
#include "core/components/text_fader.h"
#include "core/rect_transform_extension.h"
#include "tests/support/ui_test.h"

namespace {

using CanvasPiecesTest = UiTest;

TEST_F(CanvasPiecesTest, ATextFadesAfterItsDelayAndThenGoes)
{
    const Ref<SceneObject> object = OpenYaml(R"(
        text: "12"
        color: "#FF0000"
        TextFader: {PlayOnStart: true, FadeType: OUT, DestroyAtLifetimeEnd: true, Target: .}
    )");
    const Ref<engine::Text> text = object->GetComponent<engine::Text>();
    // Alpha starts at 2 and falls by 1 a second, so the text stays fully visible for the first
    // second: the excess is the delay. After 1.5 seconds 0.5 is left, and past 2 the object is
    // destroyed.
    EXPECT_NEAR(text->Alpha(), 2, 0.05);

    RunFor(1.5);
    EXPECT_NEAR(text->Alpha(), 0.5, 0.1);
    EXPECT_EQ(text->GetColor().WithAlpha(1), Color::Red);
    RunFor(0.6);
    EXPECT_FALSE(object);
}

TEST_F(CanvasPiecesTest, AProgressBarGrowsFromItsLeftEdge)
{
    const Ref<ProgressBar> bar = OpenYaml(R"(
        ProgressBar: {Width: 200, Height: 20, BackgroundBuffer: 4}
        children:
          Background: {rect: {center: 1}, Image: {}}
          Foreground: {rect: {center: 1, at: [0, 3]}, Image: {}}
    )")
                                     ->GetComponent<ProgressBar>();
    bar->SetBarValue(0.25f);
    RunFrames();

    // The buffer of 4 is added once to each side length: 200 by 20 becomes 204 by 24.
    EXPECT_EQ(bar->Background->RectTransform()->Size(), Vec2(204, 24));
    EXPECT_EQ(bar->Foreground->RectTransform()->Size(), Vec2(50, 20));
    // A quarter of 200 is 50 wide. Its centre moves left by half of the missing 150, which keeps
    // the left edge at -100, and the height of 3 from the template stays.
    EXPECT_EQ(bar->Foreground->Object()->LocalPosition(), Vec3(-75, 3, 0));
}

TEST_F(CanvasPiecesTest, AProgressBarThatAClipFillsRedrawsAsItGoes)
{
    // The clip writes BarValue directly and nobody calls SetBarValue, so the bar has to notice the
    // change itself.
    const Ref<ProgressBar> bar = OpenYaml(R"(
        ProgressBar: {Width: 200, Height: 20}
        ClipPlayer: {autoPlay: true, clips: {fill: {length: 1, ease: linear, .: {ProgressBar.BarValue: [0, 1]}}}}
        children:
          Foreground: {rect: {center: 1}, Image: {}}
    )")
                                     ->GetComponent<ProgressBar>();
    RunFor(0.5);
    EXPECT_NEAR(bar->Foreground->RectTransform()->Size().x, 100, 8);
    RunFor(0.6);
    EXPECT_EQ(bar->Foreground->RectTransform()->Size().x, 200);
}

TEST_F(CanvasPiecesTest, AScreenRectIsMeasuredFromTheTop)
{
    const Ref<SceneObject> object = OpenYaml("{rect: {topLeft: [200, 100], margin: 10}, NonDrawingGraphic: {}}");

    const engine::Rect rect
        = RectTransformExtension::GetScreenRect(RectTransform::Of(object), engine::Canvas::RootOf(object));
    // The margin of 10 shows up as the distance from the top left corner, whatever the height of
    // the canvas.
    EXPECT_THAT(rect.Min(), IsNear(Vec2(10, 10)));
    EXPECT_THAT(rect.Size(), IsNear(Vec2(200, 100)));
}

}  // namespace

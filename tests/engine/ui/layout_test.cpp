/*
 * Checks where layout puts objects: short rect notations, scaling to the screen, rows, columns,
 * grids and aspect fitting. Most tests place objects on the kit's canvas and compare their pixel
 * rects, counted from the bottom left of a 1280 by 720 screen. After a change to the screen, a
 * text or an active state they run frames first, since layout catches up there. The last test
 * counts arrangements instead, to show that unchanged groups are left alone.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"
#include "platform/device/screen.h"
#include "tests/support/canvas_test.h"
#include "tests/support/thrown_message.h"

namespace engine {
namespace {

using testing::HasSubstr;

class LayoutTest : public EngineTest {
protected:
    // The screen's size outlives a test, so one that changes it must not pass it on to the next.
    ~LayoutTest() override { platform::Screen::Reset(); }

    static Ref<SceneObject> OnCanvas(std::string_view children)
    {
        return BuildFromYaml(fmt::format("{{use: ui/kit/canvas, children: {{{}}}}}", children));
    }
};

TEST_F(LayoutTest, ShortRectsPlaceObjects)
{
    // Fill takes left, top, right, bottom: [10, 20, 30, 40] leaves 1280 - 40 = 1240 by 720 - 60 =
    // 660, starting 40 above the bottom. A pivot given with a centred rect does not shift the box.
    const std::pair<const char*, Rect> cases[] = {
        {"fill", {0, 0, 1280, 720}},
        {"{fill: [10, 20, 30, 40]}", {10, 40, 1240, 660}},
        {"{top: 96, margin: [20, 4]}", {20, 620, 1240, 96}},
        {"{right: 25%}", {960, 0, 320, 720}},
        {"{bottom: [200, 50], at: [10, 5]}", {550, 5, 200, 50}},
        {"{topRight: 64, margin: 8}", {1208, 648, 64, 64}},
        {"{center: [100, 40], pivot: [0, 0]}", {590, 340, 100, 40}},
        {"{anchors: [0.5, 0, 1, 0.5]}", {640, 0, 640, 360}},
    };
    for (const auto& [rect, expected] : cases) {
        const Ref<SceneObject> canvas = OnCanvas(fmt::format("Group: {{children: {{Box: {{rect: {}}}}}}}", rect));
        EXPECT_THAT(PixelsOf("Box"), IsRect(expected.x, expected.y, expected.width, expected.height)) << rect;
        // The next case looks up "Box" by name again, so the old one has to be gone.
        DestroyImmediate(canvas);
    }
    EXPECT_THAT(ThrownMessage([] { OnCanvas("Box: {rect: {top: 1, left: 2}}"); }), HasSubstr(".yaml:1"));
}

TEST_F(LayoutTest, AStretchedObjectKeepsItsPlaceAndSizeUnderAnotherParent)
{
    const Ref<SceneObject> canvas = OnCanvas("Card: {rect: {bottomLeft: 100}, children: {Glow: {rect: {fill: 10}}}}");
    // Keeping the margins of 10 instead would stretch Glow to 1260 by 700 under the canvas.
    canvas->FindDescendant("Glow")->SetParent(canvas, KeepPose::World);
    EXPECT_THAT(PixelsOf("Glow"), IsRect(10, 10, 80, 80));
}

TEST_F(LayoutTest, CanvasFollowsTheScreen)
{
    const Ref<SceneObject> canvas = OnCanvas("Corner: {rect: {topRight: 100}}");
    platform::Screen::SetDisplay({1024, 768});
    RunFrames();
    // The scale follows the width, 1024 / 1280 = 0.8, so the canvas is 768 / 0.8 = 960 high and
    // the corner's 100 units take 80 pixels. With Match at 1 the height decides, which gives a
    // width of 960.
    EXPECT_THAT(RectTransform::Of(canvas)->Size(), IsNear(Vec2(1280, 960)));
    EXPECT_THAT(PixelsOf("Corner"), IsRect(944, 688, 80, 80));

    canvas->GetComponent<CanvasScaler>()->Match = 1;
    RunFrames();
    EXPECT_THAT(RectTransform::Of(canvas)->Size(), IsNear(Vec2(960, 720), 0.01f));
}

TEST_F(LayoutTest, WindowMadeElsewhereFillsThePlainLayerThatItJoins)
{
    OnCanvas("Layer: {}");
    const Ref<SceneObject> window = BuildFromYaml("{rect: {fill: 10}}");
    window->SetParent(SceneObject::Find("Layer"), KeepPose::Local);
    EXPECT_THAT(ScreenRectOf(window), IsRect(10, 10, 1260, 700));
}

TEST_F(LayoutTest, RowSharesWhatIsLeftAndClosesGaps)
{
    OnCanvas(R"(Line: {rect: {bottomLeft: [500, 60]}, Row: {Spacing: 10, Padding: 5}, children: {
        Fixed: {rect: {center: [70, 20]}}, Wide: {rect: fill}, Narrow: {rect: {left: 25%}},
        Loose: {rect: {topLeft: 8}, floating: true}}})");
    // Padding, two gaps and Fixed leave 500 - 10 - 20 - 70 = 400. Wide counts as 1 and Narrow as
    // 0.25, so they get 320 and 80. Loose floats, and takes neither room nor a gap.
    EXPECT_THAT(PixelsOf("Fixed"), IsRect(5, 20, 70, 20));
    EXPECT_THAT(PixelsOf("Wide"), IsRect(85, 5, 320, 50));
    EXPECT_THAT(PixelsOf("Narrow"), IsRect(415, 5, 80, 50));
    EXPECT_THAT(PixelsOf("Loose"), IsRect(0, 52, 8, 8));

    SceneObject::Find("Fixed")->SetActive(false);
    RunFrames();
    // Without Fixed and its gap 480 is left, of which Wide gets 480 / 1.25 = 384.
    EXPECT_THAT(PixelsOf("Wide"), IsRect(5, 5, 384, 50));
}

TEST_F(LayoutTest, GridWrapsAndAspectFits)
{
    OnCanvas(R"(Cells: {rect: {topLeft: [230, auto]}, Grid: {CellSize: [100, 40], Spacing: 10, Align: topLeft},
        children: {Cell: {repeat: 3, rect: fill}}},
        Square: {AspectFitter: {Mode: FitInParent, Ratio: 1}})");
    // Two cells and a gap take 210 of the 230, so the third wraps, and two rows make the automatic
    // height 40 + 10 + 40 = 90.
    EXPECT_THAT(PixelsOf("Cells"), IsRect(0, 630, 230, 90));
    EXPECT_THAT(PixelsOf("Cell2"), IsRect(110, 680, 100, 40));
    EXPECT_THAT(PixelsOf("Cell3"), IsRect(0, 630, 100, 40));
    EXPECT_THAT(PixelsOf("Square"), IsRect(280, 0, 720, 720));
}

TEST_F(LayoutTest, LongerTextPushesItsNeighboursAndGrowsTheGroupsAbove)
{
    OnCanvas(R"(Outer: {rect: {top: [200, auto]}, Column: {Padding: 10}, children: {
        Inner: {rect: {top: auto}, Column: {}, children: {Words: {rect: {top: auto}, text: Short}}},
        Foot: {rect: {top: 30}}}})");
    const float line = PixelsOf("Words").height;
    SceneObject::Find("Words")->GetComponent<Text>()->SetText("Lanterns everywhere");
    RunFrames();
    // The new text wraps to two lines in the 180 between the paddings. Outer's height is then
    // those lines, 30 for Foot and 20 of padding, and as its top stays fixed, its bottom moves
    // down.
    EXPECT_THAT(PixelsOf("Outer"), IsRect(540, 670 - 2 * line, 200, 50 + 2 * line));
    EXPECT_THAT(PixelsOf("Foot"), IsRect(550, 680 - 2 * line, 180, 30));
}

/// Counts how often it is asked to arrange.
class CountingGroup : public LayoutGroup {
public:
    // Mutable because Arrange is const.
    mutable int Arrangements = 0;

private:
    float Measure(const Items&, Dimension, float) const override { return 0; }
    void Arrange(const Items&, const Rect&) const override { ++Arrangements; }
};

TEST_F(LayoutTest, OnlyWhatChangedIsLaidOut)
{
    OnCanvas("Near: {children: {Words: {text: A}}}, Far: {children: {Other: {text: B}}}");
    const Ref<CountingGroup> near = SceneObject::Find("Near")->AddComponent<CountingGroup>();
    const Ref<CountingGroup> far = SceneObject::Find("Far")->AddComponent<CountingGroup>();
    RunFrames(3);
    near->GetComponentInChildren<Text>()->SetText("C");
    far->RectTransform()->SetAnchoredPosition({5, 5});
    RunFrames(3);
    // One arrangement at the start and one for the new text. Moving Far changes nothing inside it,
    // so it keeps its first, and the extra frames add none to either.
    EXPECT_EQ(near->Arrangements, 2);
    EXPECT_EQ(far->Arrangements, 1);
}

}  // namespace
}  // namespace engine

/*
 * Checks canvas drawing at two stages: as pixels in a screenshot, and as the draw list and quads
 * that come before it. The drawing tests build a scene from YAML, take a screenshot and sample
 * single pixels; their points fit a screen of 64 by 64 with y counted from the top. The batch
 * tests collect draws against a fixed 1280 by 720 view, or ask an image for its quads, so that
 * they can compare counts and corner sizes.
 */
#include "engine/render/display.h"
#include "engine/ui/canvas_batch.h"
#include "engine/ui/image.h"
#include "tests/support/canvas_test.h"
#include "tests/support/drawing_test.h"
#include "tests/support/thrown_message.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class CanvasDrawingTest : public DrawingTest {};

TEST_F(CanvasDrawingTest, ShadesFillsAndMasksReachTheScreen)
{
    BuildFromYaml(R"(
Canvas: {}
children:
  Line:
    rect: {top: 16}
    Row: {}
    children:
      Faded: {alpha: 0.5, children: {Red: {Image: {Color: "#ff0000"}}}}
      Grey: {Image: {Color: "#00ff00", Desaturation: 1}}
      Dark: {Image: {Tint: "#0000ff", Brightness: -0.5}}
      Half: {Image: {FillAmount: 0.5}}
  Clock: {rect: {bottomLeft: 32}, Image: {FillAmount: 0.25, FillFrom: clockwise}}
  Porthole: {rect: {bottomRight: 32}, Mask: {Radius: 99}, children: {Sea: {rect: {fill: -8}, Image: {}}}}
)");
    const platform::Bitmap shot = Display::Screenshot();
    // The row gives its four children 16 pixels each, so x 8, 24 and 40 are the middles of the
    // first three. Full desaturation turns green into its luma, 0.587 * 255 = 150.
    EXPECT_THAT(shot.At(8, 8), IsColor(128, 0, 0));
    EXPECT_THAT(shot.At(24, 8), IsColor(150, 150, 150));
    EXPECT_THAT(shot.At(40, 8), IsColor(0, 0, 128));
    // Half spans x 48 to 64 and is filled from the left up to 56, between these two points.
    EXPECT_THAT(shot.At(54, 8), IsColor(255, 255, 255));
    EXPECT_THAT(shot.At(58, 8), IsColor(0, 0, 0));
    // A quarter turn clockwise from the top fills the upper right of the clock, whose centre is
    // (16, 48).
    EXPECT_THAT(shot.At(24, 40), IsColor(255, 255, 255));
    EXPECT_THAT(shot.At(8, 40), IsColor(0, 0, 0));
    EXPECT_THAT(shot.At(48, 48), IsColor(255, 255, 255));
    // The radius is cut to the 16 that the box can hold, and this corner lies about 20 from the
    // centre. Sea overhangs the box, so only the mask can keep it out.
    EXPECT_THAT(shot.At(62, 62), IsColor(0, 0, 0));
}

TEST_F(CanvasDrawingTest, LettersReachTheScreen)
{
    BuildFromYaml("{Canvas: {}, children: {Letter: {text: I, style: number, size: 60, color: \"#ff0000\"}}}");
    const platform::Bitmap shot = Display::Screenshot();
    EXPECT_THAT(shot.At(32, 32), IsColor(255, 0, 0));
    EXPECT_THAT(shot.At(4, 32), IsColor(0, 0, 0));
}

TEST_F(CanvasDrawingTest, CamerasDrawTheirOwnCanvasAndThoseInTheWorldBySortOrder)
{
    BuildFromYaml(R"(
children:
  Eye: {Camera: {CullingMask: 1}, position: [3, 0, -10]}
  Off: {Camera: {enabled: false}}
  Hud:
    Canvas: {Mode: Camera, WorldCamera: Eye, PlaneDistance: 5}
    children:
      Raised: {rect: {topLeft: 16}, Canvas: {OverrideSorting: true, SortingOrder: 1}, Image: {Color: "#00ff00"}}
      Bar: {rect: {top: 16}, Image: {Color: "#ff0000"}}
  Other: {Canvas: {Mode: Camera, WorldCamera: Off}, Image: {}}
  Sign: {Canvas: {Mode: World}, rect: {center: [2, 40], at: [3, 0]}, Image: {Color: "#0000ff"}}
  Unseen: {Canvas: {Mode: World}, layer: 4, rect: {center: 40}, Image: {}}
)");
    const platform::Bitmap shot = Display::Screenshot();
    // Raised comes before Bar in the tree and overlaps it here, so only its sorting order can put
    // it on top.
    EXPECT_THAT(shot.At(8, 8), IsColor(0, 255, 0));
    EXPECT_THAT(shot.At(32, 8), IsColor(255, 0, 0));
    EXPECT_THAT(shot.At(32, 40), IsColor(0, 0, 255));
    // Unseen is wide enough to cover this point and Other would fill the screen; black shows that
    // the culling mask and the disabled camera kept both out.
    EXPECT_THAT(shot.At(8, 40), IsColor(0, 0, 0));
}

class CanvasBatchTest : public EngineTest {
protected:
    static DrawList Collect()
    {
        DrawList draws;
        CanvasBatch::CollectAll(
            {.ViewProjection = glm::orthoLH_NO(0.0f, 1280.0f, 0.0f, 720.0f, -1.0f, 1.0f), .Size = {1280, 720}}, draws);
        return draws;
    }

    // Destroys its canvas before returning, so that the next call collects only its own rows. The
    // mask is 300 high and a row 100, so three rows show however many there are.
    static DrawList DrawRows(int count)
    {
        const Ref<SceneObject> canvas = BuildFromYaml(fmt::format(R"(
use: ui/kit/canvas
children:
  Rows:
    rect: {{center: 300}}
    Mask: {{}}
    Column: {{Align: top}}
    children:
      Row: {{repeat: {}, rect: {{top: 100}}, image: plate, children: {{Icon: {{image: star}}, Name: {{text: Row}}}}}}
)",
            count));
        const DrawList draws = Collect();
        DestroyImmediate(canvas);
        return draws;
    }
};

TEST_F(CanvasBatchTest, ListTakesOneDrawAndHiddenRowsAddNothing)
{
    const DrawList few = DrawRows(5);
    const DrawList many = DrawRows(60);
    ASSERT_EQ(few.size(), 1u);
    ASSERT_EQ(many.size(), 1u);
    EXPECT_GT(few[0].IndexCount, DrawRows(2)[0].IndexCount);
    EXPECT_EQ(many[0].IndexCount, few[0].IndexCount);
}

TEST_F(CanvasBatchTest, NineSliceKeepsItsCornersAndShrinksThemEvenly)
{
    const Ref<Image> image = BuildFromYaml("{rect: {center: [300, 100]}, image: rounded}")->GetComponent<Image>();
    EXPECT_THAT(BoundsOf(image->Quads(1).front().Corners), IsRect(-150, -50, 14, 14));
    image->RectTransform()->SetSize({300, 14});
    // Two corners of 14 need a height of 28; with only 14 to share, both their sides are halved to
    // 7.
    EXPECT_THAT(BoundsOf(image->Quads(1).front().Corners), IsRect(-150, -7, 7, 7));
    image->SetSprite({});
    EXPECT_TRUE(image->Quads(1).empty());
}

TEST_F(CanvasBatchTest, UnknownNamesAreErrorsWithTheirPlace)
{
    for (const char* keys : {"image: nosuch", "image: icon/nosuch", "image: plate@nosuch", "image: icon/anvil@nosuch",
             "style: nosuch", "Image: {Color: nosuch}"})
        EXPECT_THAT(ThrownMessage([&] { BuildFromYaml(keys); }), AllOf(HasSubstr(".yaml:1"), HasSubstr("nosuch")));
}

}  // namespace
}  // namespace engine

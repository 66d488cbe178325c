#include "engine/ui/canvas_walk.h"
#include "tests/support/canvas_test.h"

namespace engine {
namespace {

class CanvasWalkTest : public EngineTest {};

TEST_F(CanvasWalkTest, AGraphicTakesOnlyWhatItsMasksAndTheScreenLeave)
{
    // A list whose last cell is scrolled half out of it, a text wider than its words, and a plate half off the screen.
    BuildFromYaml(R"(
use: ui/kit/canvas
children:
  List:
    rect: {topLeft: [200, 300], at: [100, -100]}
    Mask: {}
    children:
      Cell: {rect: {topLeft: [200, 100], at: [0, -250]}, Image: {}, children: {Tap: {HitArea: {}}}}
  Words: {rect: {topLeft: [600, 40], at: [400, -100]}, text: Go, align: left}
  Plate: {rect: {topRight: [100, 60], at: [50, -10]}, Image: {}}
  Faded: {rect: {center: 50}, Image: {}, scale: 0}
)");
    std::map<std::string, Rect> taken;
    std::map<std::string, Rect> open;
    for (const DrawnGraphic& drawn : DrawnGraphics()) {
        taken[drawn.Drawn->Object()->Name()] = drawn.Pixels;
        open[drawn.Drawn->Object()->Name()] = drawn.Open;
    }

    // In pixels from the bottom left, as the screen counts them.
    EXPECT_EQ(taken["Cell"], Rect(100, 320, 200, 50)) << "from the top of the cell to the bottom of its list";
    EXPECT_EQ(taken["Tap"], taken["Cell"]) << "a hit area is cut as what it lies on";
    EXPECT_EQ(open["Cell"], Rect(100, 320, 200, 300)) << "the list";
    EXPECT_EQ(taken["Plate"], Rect(1230, 650, 50, 60));
    EXPECT_EQ(open["Plate"], Rect(0, 0, 1280, 720)) << "the screen";
    EXPECT_EQ(taken["Words"].x, 400);
    EXPECT_LT(taken["Words"].width, 100) << "only the words, not their box";
    EXPECT_FALSE(taken.contains("Faded"));
    EXPECT_EQ(DrawnRectOf(SceneObject::Find("List")), taken["Cell"]) << "which draws the hit area nothing";
}

TEST_F(CanvasWalkTest, APictureIsAnImageOfArtThatIsNoGroundForOthers)
{
    // On a screen of 1280 by 720 pixels: a frame of more than an eighth of it, or of three quarters of its width, holds
    // other things, and a picture of more than half of it is a backdrop.
    BuildFromYaml(R"(
use: ui/kit/canvas
children:
  Backdrop: {image: woods, Image: {Fit: cover}}
  Sheet: {rect: {center: [500, 400]}, image: panel}
  Well: {rect: {center: [300, 300]}, image: well}
  Card: {rect: {center: [420, 600]}, image: ui_bundle/Art/Store/coin}
  Plate: {rect: {center: [300, 60], at: [0, 300]}, image: plate}
  Header: {rect: {top: 80}, image: beam}
  Icon: {rect: {center: 64, at: [-300, 0]}, image: icon/anvil@gold}
  Cut: {rect: {center: 64, at: [-660, 0]}, image: icon/anvil@gold}
  Shade: {rect: {center: 100, at: [300, 0]}, Image: {Color: black/50}}
  Light: {use: ui/kit/glow, rect: {center: 100, at: [300, 200]}}
  Empty: {rect: {center: 100, at: [-300, 200]}, image: fill, Image: {FillAmount: 0}}
  Words: {rect: {center: [200, 40], at: [0, -300]}, text: Go}
)");
    std::map<std::string, bool> picture;
    for (const DrawnGraphic& drawn : DrawnGraphics())
        picture[drawn.Drawn->Object()->Name()] = drawn.Picture;

    const std::map<std::string, bool> expected{{"Backdrop", false}, {"Sheet", false}, {"Well", true}, {"Card", true},
        {"Plate", true}, {"Header", false}, {"Icon", true}, {"Cut", true}, {"Shade", false}, {"Light", false},
        {"Empty", false}, {"Words", false}};
    EXPECT_EQ(picture, expected);
}

}  // namespace
}  // namespace engine

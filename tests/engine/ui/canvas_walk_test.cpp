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

}  // namespace
}  // namespace engine

/*
 * Checks which object a point on the screen hits, through masks, rotation, nested canvases, groups
 * and cameras. Each test builds a scene from YAML and asks for the name of the topmost hit, often
 * changing one component and asking again at the same point. Points are in pixels from the bottom
 * left of a 1280 by 720 screen, and a full-size graphic at the back often shows that a hit fell
 * through.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_hit_tester.h"
#include "tests/support/canvas_test.h"

namespace engine {
namespace {

class CanvasHitTest : public EngineTest {
protected:
    static constexpr Vec2 Middle{640, 360};

    static std::string NameAt(Vec2 point)
    {
        const Ref<SceneObject> object = HitTester::TopHit(point).Object;
        return object ? object->Name() : "nothing";
    }

    template<class T>
    static Ref<T> The(std::string_view name)
    {
        return SceneObject::Find(name)->GetComponent<T>();
    }
};

TEST_F(CanvasHitTest, FrontmostGraphicInsideItsMasksIsHit)
{
    BuildFromYaml(R"(
use: ui/kit/canvas
children:
  Ground: {Image: {}}
  Outer:
    rect: {center: [200, 400]}
    Mask: {}
    children:
      Inner: {rect: {center: [400, 200]}, Mask: {}, children: {Clipped: {rect: {center: 600}, Image: {}}}}
  Turned: {rect: {left: [200, 20]}, rotation: [0, 0, 90], HitArea: {}}
  Shrunk: {HitArea: {}, scale: 0}
  Light: {use: ui/kit/glow}
  Words: {text: Not in the way}
)");
    // The masks reach 100 by 200 and 200 by 100 from the middle, so together they leave a square
    // reaching 100 each way. Each of the next two points lies inside one mask but outside the
    // other.
    EXPECT_EQ(NameAt(Middle + Vec2(90, 90)), "Clipped");
    EXPECT_EQ(NameAt(Middle + Vec2(110, 0)), "Ground");
    EXPECT_EQ(NameAt(Middle + Vec2(0, 110)), "Ground");
    // The quarter turn stands the strip upright on the left edge, from y 360 to 560. The next
    // point lies where the strip would be without the turn.
    EXPECT_EQ(NameAt({5, 500}), "Turned");
    EXPECT_EQ(NameAt({100, 360}), "Ground");
    const auto names
        = HitTester::HitsAt(Middle + Vec2(90, 90)).Map([](const PointerHit& hit) { return hit.Object->Name(); });
    EXPECT_THAT(names, testing::ElementsAre("Clipped", "Ground")) << "the foremost first, and what lies below it";
}

TEST_F(CanvasHitTest, NestedCanvasSortsItselfAndNeedsItsOwnTester)
{
    BuildFromYaml(R"(
use: ui/kit/canvas
children:
  Anchor: {rect: {center: 100}, Image: {}}
  Dimmer: {Image: {}}
)");
    EXPECT_EQ(NameAt(Middle), "Dimmer");
    const Ref<Canvas> nested = SceneObject::Find("Anchor")->AddComponent<Canvas>();
    nested->OverrideSorting = true;
    nested->SortingOrder = 3;
    // With a canvas of its own, Anchor is no longer covered by the parent's tester, so the higher
    // order has no effect on hits until a tester is added.
    EXPECT_EQ(NameAt(Middle), "Dimmer");
    nested->AddComponent<CanvasHitTester>();
    EXPECT_EQ(NameAt(Middle), "Anchor");
    EXPECT_THAT(PixelsOf("Anchor"), IsRect(590, 310, 100, 100));

    nested->SetEnabled(false);
    EXPECT_EQ(NameAt(Middle), "Dimmer");
    nested->SetEnabled(true);
    // Without the override the nested canvas falls back to its place in the tree, below Dimmer,
    // though it still has its tester.
    nested->OverrideSorting = false;
    EXPECT_EQ(NameAt(Middle), "Dimmer");
}

TEST_F(CanvasHitTest, GroupThatIgnoresItsParentsEscapesTheirLock)
{
    BuildFromYaml(R"(
use: ui/kit/canvas
CanvasGroup: {BlocksHits: false, Interactable: false}
children:
  Anchor: {Image: {}, CanvasGroup: {}}
)");
    const Ref<CanvasGroup> group = The<CanvasGroup>("Anchor");
    EXPECT_EQ(NameAt(Middle), "nothing");
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(group));
    // The group's own settings were open from the start; only the locks inherited from the canvas
    // held it back.
    group->IgnoreParentGroups = true;
    EXPECT_EQ(NameAt(Middle), "Anchor");
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(group));
}

TEST_F(CanvasHitTest, WorldCanvasIsTouchedThroughItsCameraAndBehindTheInterface)
{
    BuildFromYaml(R"(
children:
  Eye: {Camera: {}, tag: MainCamera, position: [0, 10, -10], rotation: [45, 0, 0]}
  UiEye: {Camera: {Depth: 5, Orthographic: true}, position: [500, 0, 0]}
  Hud:
    use: ui/kit/canvas
    camera: UiEye
    order: -9
    children:
      Bar: {rect: {top: 100}, Image: {}}
  Map:
    Canvas: {Mode: World}
    CanvasHitTester: {}
    rect: {center: 10000}
    rotation: [90, 0, 0]
    scale: 0.01
    children:
      Land: {Image: {}}
      Node: {rect: {center: 100, at: [300, 200]}, Image: {}}
)");
    const Ref<Camera> eye = The<Camera>("Eye");
    // Map is scaled by 0.01 and lies flat, so Node's centre is at x 3, z 2 and its edges are 0.5
    // away. The point 0.4 off centre is 40 in local units, while x 3.6 is already past the edge.
    const Vec2 node = eye->WorldToScreenPoint({3.4f, 0, 2.4f});
    EXPECT_EQ(NameAt(node), "Node");
    EXPECT_THAT(ScreenToLocal(SceneObject::Find("Node"), node).value(), IsNear(Vec2(40, 40), 0.1f));
    EXPECT_EQ(NameAt(eye->WorldToScreenPoint({3.6f, 0, 2.4f})), "Land");
    EXPECT_EQ(NameAt({640, 610}), "Land");
    EXPECT_EQ(NameAt({640, 630}), "Bar");
    EXPECT_THAT(PixelsOf("Bar"), IsRect(0, 620, 1280, 100));

    eye->SetEnabled(false);
    EXPECT_EQ(NameAt(node), "nothing");
}

}  // namespace
}  // namespace engine

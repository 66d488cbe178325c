/*
 * Feeds raw platform events into Input and checks what comes out, both as polled state and as
 * calls on handlers. Patches stand in for visible things: the hit test finds them, and the routing
 * then looks for a handler on the object or its parents. Handlers write what they hear into one
 * shared list, so the tests can compare the order of calls as plain text. Events posted together
 * are spread over several frames, so the tests have to run frames before they look.
 */
#include "engine/input/hit_tester.h"
#include "engine/input/pointer_input_module.h"
#include "engine/input/pointer_routing.h"
#include "engine/scene/frame.h"
#include "engine/scene/geometry.h"
#include "tests/support/engine_test.h"

using namespace engine;
using Kind = platform::InputEvent::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Shared by all listeners. The fixture clears it before each test and Stroke empties it when it
// returns.
List<std::string> heard;

/// Makes its object a patch of the screen.
struct Patch : HitTester {
    // Reports the patch whenever the point lies inside; which hit wins is left to the sort order.
    void HitTest(Vec2 point, List<PointerHit>& hits) const override
    {
        if (Area.Contains(point))
            hits.Add({.Object = Object(), .SortOrder = Order});
    }

    Rect Area;
    int Order = 0;
};

struct Listener : Component {
    void Note(std::string_view what) const { heard.Add(Object()->Name() + " " + std::string(what)); }
};

struct Tappable : Listener, IPressHandler, IClickHandler, IHoverHandler {
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};

struct Draggable : Listener, IDragHandler {
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

struct Target : Listener, IDropHandler, IWheelHandler {
    void OnDrop(const PointerEvent& pointer) override { Note("gets " + pointer.Dragged->Name()); }
    void OnWheel(float) override { Note("wheel"); }
};

class PointerTest : public EngineTest {
protected:
    PointerTest() { heard.Clear(); }

    // A child gets order 1 and so lies above its parent at 0. The handler is added to the same
    // object as the patch, which is how a hit leads to it.
    template<class T>
    static Ref<SceneObject> Make(std::string name, Rect area, const Ref<SceneObject>& parent = {})
    {
        const Ref<Patch> patch = Spawn<Patch>(std::move(name), parent);
        patch->Area = area;
        patch->Order = parent ? 1 : 0;
        patch->AddComponent<T>();
        return patch->Object();
    }

    /// All events arrive at once, as after a slow frame.
    static List<std::string> Stroke(const List<Vec2>& points)
    {
        // The first point is posted as a press and again as a move, so a stroke of one point has
        // no travel at all.
        Input::Post({.Type = Kind::PointerDown, .Position = points.front()});
        for (const Vec2& point : points)
            Input::Post({.Type = Kind::PointerMove, .Position = point});
        Input::Post({.Type = Kind::PointerUp, .Position = points.back()});
        // One frame is not enough, as press, movement and release are handed out in frames of
        // their own.
        RunUntil([] { return !Input::HasPendingEvents(); });
        return std::exchange(heard, {});
    }
};

TEST_F(PointerTest, EveryPhaseOfAQuickStrokeGetsAFrame)
{
    Input::Post({.Type = Kind::PointerDown, .Position = {10, 10}});
    Input::Post({.Type = Kind::PointerDown, .Position = {90, 90}, .Finger = 1});
    Input::Post({.Type = Kind::PointerMove, .Position = {20, 10}});
    Input::Post({.Type = Kind::PointerMove, .Position = {40, 10}});
    Input::Post({.Type = Kind::PointerUp, .Position = {40, 10}});

    // Both presses fit into one frame. The moves have to wait, or the press would be seen at the
    // wrong place.
    RunFrames();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_TRUE(Input::WasMousePressed());
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));
    RunFrames();
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Moved);
    // The two moves are merged: from 10 to 40 in one step.
    EXPECT_EQ(Input::Touches()[0].Delta, Vec2(30, 0));
    EXPECT_EQ(Input::Touches()[1].Phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::IsMouseHeld());
    RunFrames();
    EXPECT_TRUE(Input::WasMouseReleased());
    EXPECT_FALSE(Input::IsMouseHeld());
    // A released finger is still listed in the frame of its release and gone in the next, where
    // only finger 1 remains.
    RunFrames();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].FingerId, 1);
}

TEST_F(PointerTest, TwoQuickKeyPressesAreBothSeenUnlessConsumed)
{
    // Two full presses and the start of a third, whose release is posted only after the key was
    // consumed.
    for (const Kind kind : {Kind::KeyDown, Kind::KeyUp, Kind::KeyDown, Kind::KeyUp, Kind::KeyDown})
        Input::Post({.Type = kind, .Code = Key::Escape});
    for (int press = 0; press < 2; ++press) {
        // Takes in one press with its release, so the second press is not lost in the first.
        RunFrames();
        EXPECT_TRUE(Input::WasKeyReleased(Key::Escape));
    }
    RunFrames();
    // Consuming a held key also hides the release that follows.
    Input::ConsumeKey(Key::Escape);
    Input::Post({.Type = Kind::KeyUp, .Code = Key::Escape});
    RunFrames();
    EXPECT_FALSE(Input::WasKeyReleased(Key::Escape));
}

TEST_F(PointerTest, APressClicksOnlyWhenItEndsOnTheSameHandler)
{
    const Ref<SceneObject> button = Make<Tappable>("A", {0, 0, 100, 100});
    // A label without a press handler: the press on it goes up to A. A stroke from the label to
    // bare button thus ends on the same handler and clicks.
    Make<Listener>("Label", {0, 0, 50, 50}, button);

    EXPECT_THAT(Stroke({{10, 10}, {80, 80}}), ElementsAre("A enter", "A down", "A up", "A click", "A exit"));
    EXPECT_THAT(Stroke({{10, 10}, {200, 10}}), ElementsAre("A enter", "A down", "A exit", "A up"));

    // Order 5 puts the cover above button and label, and having no handler it swallows the press.
    Make<Patch>("Cover", {0, 0, 100, 100})->GetComponent<Patch>()->Order = 5;
    EXPECT_THAT(Stroke({{10, 10}}), IsEmpty());
}

TEST_F(PointerTest, ADragTakesThePressAwayAndEndsInADrop)
{
    const Ref<SceneObject> list = Make<Draggable>("List", {0, 0, 100, 100});
    Make<Tappable>("Cell", {0, 0, 100, 100}, list);
    Make<Target>("Tray", {200, 0, 100, 100});

    // Five units are too short for a drag, so the cell is clicked. The list hears "end" without a
    // "begin", which a drag handler has to cope with.
    EXPECT_THAT(Stroke({{10, 10}, {15, 10}}),
        ElementsAre("Cell enter", "Cell down", "Cell up", "Cell click", "List end", "Cell exit"));
    // Fifty units start a drag, and the cell gets its "up" early and no click.
    EXPECT_THAT(Stroke({{10, 10}, {60, 10}}),
        ElementsAre("Cell enter", "Cell down", "List begin", "Cell exit", "Cell up", "List drag", "List end"));
    EXPECT_THAT(Stroke({{10, 10}, {250, 10}}), testing::Contains("Tray gets List"));

    Input::Post({.Type = Kind::Wheel, .Position = {250, 10}, .WheelSteps = 1});
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("Tray wheel"));
}

TEST_F(PointerTest, MinimisingPausesAndCancelsThePressWithoutAClick)
{
    Make<Tappable>("A", {0, 0, 100, 100});
    Input::Post({.Type = Kind::FocusLost});
    // Losing focus alone does not pause; being minimised does, and at once, before any frame runs.
    EXPECT_FALSE(IsPaused());

    Input::Post({.Type = Kind::PointerDown, .Position = {10, 10}});
    Input::Post({.Type = Kind::Minimized});
    EXPECT_TRUE(IsPaused());
    Input::Post({.Type = Kind::Restored});
    RunFrames(3);
    EXPECT_FALSE(IsPaused());
    // No release was ever posted: the cancelled press ends in an "up" without a click.
    EXPECT_THAT(heard, ElementsAre("A enter", "A down", "A up", "A exit"));
}

TEST_F(PointerTest, AnEnabledModuleTakesThePlainOnesPlace)
{
    // Handles nothing, so silence proves that the default module has stepped aside while this one
    // is enabled.
    struct Deaf : PointerInputModule {
        void Process() override {}
    };
    Make<Tappable>("A", {0, 0, 100, 100});
    const Ref<Deaf> module = Spawn<Deaf>();
    EXPECT_THAT(Stroke({{10, 10}}), IsEmpty());
    module->SetEnabled(false);
    EXPECT_THAT(Stroke({{10, 10}}), testing::Contains("A click"));
}

}  // namespace

#include "base/type.h"
#include "engine/assets/instantiate.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_area.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "tests/support/ui_test.h"

using namespace engine;
using Kind = platform::InputEvent::Kind;
using testing::ElementsAre;

namespace {

/// Notes what its template's widgets tell it.
struct WidgetOwner : Component {
    static void Describe(base::Type<WidgetOwner>& type) { type.Base<Component>().Method("Note", &WidgetOwner::Note); }
    void Note(std::string what) { Notes.Add(std::move(what)); }

    List<std::string> Notes;
};

class WidgetsTest : public UiTest {
protected:
    static List<std::string> TakeNotes() { return std::exchange(FindComponent<WidgetOwner>()->Notes, {}); }

    /// One event a frame.
    static void Point(Kind kind, Vec2 position)
    {
        Input::Post({.Type = kind, .Position = position});
        RunFrames();
    }

    static void TypeIn(std::string text, std::initializer_list<Key> keys = {})
    {
        Input::Post({.Type = Kind::Text, .Text = std::move(text)});
        for (const Key key : keys) {
            Input::Post({.Type = Kind::KeyDown, .Code = key});
            Input::Post({.Type = Kind::KeyUp, .Code = key});
        }
        RunUntil([] { return !Input::HasPendingEvents(); });
    }

    Ref<InputField> OpenField()
    {
        OpenYaml(R"(
WidgetOwner: {}
children:
  Name:
    rect: {center: [200, 50]}
    HitArea: {}
    InputField: {onEndEdit: Note}
    children: {Label: {Text: {align: left}}, Placeholder: {text: Your name}}
  Elsewhere: {rect: {top: 50}, HitArea: {}}
)");
        return Get<InputField>("Name");
    }

    /// The view is 200 high, in the middle of the screen, and hides 800 of the content.
    Ref<ScrollArea> OpenList()
    {
        OpenYaml(R"(
WidgetOwner: {}
children:
  List:
    rect: {center: [200, 200]}
    ScrollArea: {}
    Mask: {}
    children:
      Content: {rect: {top: 1000}, HitArea: {}, onClick: Note(cell)}
)");
        return Get<ScrollArea>("List");
    }
};

TEST_F(WidgetsTest, NamedHandlersOutlastClearAndLockedButtonsSwallowTheTap)
{
    const Ref<SceneObject> screen = OpenYaml(R"(
WidgetOwner: {}
HitArea: {}
onClick: Note(behind)
children:
  Claim: {rect: {center: 100}, HitArea: {}, onClick: Note(claim)}
)");
    const Ref<Button> button = Get<Button>("Claim");
    int clicks = 0;
    button->Clicked.Add([&] { ++clicks; });
    Tap("Claim");
    button->Clicked.Clear();
    Tap("Claim");
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(TakeNotes(), ElementsAre("claim", "claim"));

    button->SetInteractable(false);
    Tap("Claim");
    button->SetInteractable(true);
    screen->AddComponent<CanvasGroup>()->Interactable = false;
    Tap("Claim");
    EXPECT_THAT(TakeNotes(), ElementsAre());
}

TEST_F(WidgetsTest, AGroupKeepsOneToggleOn)
{
    OpenYaml(R"(
children:
  Lone: {rect: {top: 50}, HitArea: {}, Toggle: {}, children: {Mark: {Image: {}}}}
  Choices:
    ToggleGroup: {}
    children:
      A: {rect: {left: 50}, HitArea: {}, Toggle: {isOn: true}}
      B: {rect: {right: 50}, HitArea: {}, Toggle: {}}
)");
    for (const bool on : {true, false}) {
        Tap("Lone");
        EXPECT_EQ(IsVisible("Mark"), on);
    }
    for (int tap = 0; tap < 2; ++tap) {
        Tap("B");
        EXPECT_FALSE(Get<Toggle>("A")->IsOn());
        EXPECT_TRUE(Get<Toggle>("B")->IsOn());
    }
}

TEST_F(WidgetsTest, ASliderFollowsTheFingerWithinItsTrack)
{
    OpenYaml(R"(
WidgetOwner: {}
children:
  Volume:
    rect: {center: [400, 40]}
    HitArea: {}
    Slider: {value: 1, onValueChanged: Note}
    children: {Fill: {Image: {}}, Handle: {rect: {center: 40}, Image: {}}}
)");
    Point(Kind::PointerDown, {540, 360});
    EXPECT_FLOAT_EQ(Get<RectTransform>("Fill")->Width(), 100);
    EXPECT_THAT(Find("Handle")->Position(), IsNear(Vec3(540, 360, 0)));
    Point(Kind::PointerMove, {0, 0});
    Point(Kind::PointerMove, {10, 0});
    EXPECT_THAT(TakeNotes(), ElementsAre("0.25", "0"));
}

TEST_F(WidgetsTest, AFieldEditsByCharacterWithinItsLimit)
{
    const Ref<InputField> field = OpenField();
    field->CharacterLimit = 5;
    TypeIn("unheard");
    EXPECT_TRUE(IsVisible("Placeholder"));

    Tap("Name");
    TypeIn("Жё\n한x", {Key::Backspace, Key::Left, Key::Left});
    TypeIn("<b>", {Key::Home, Key::Delete, Key::Return});
    EXPECT_THAT(TakeNotes(), ElementsAre("<bё한"));
    EXPECT_EQ(TextOf("Label"), "<bё한");
    EXPECT_FALSE(field->WasCancelled());
    EXPECT_FALSE(IsVisible("Placeholder"));
}

TEST_F(WidgetsTest, BackUndoesAnEditAndAPressElsewhereKeepsIt)
{
    const Ref<InputField> field = OpenField();
    field->SetValue("old");
    field->Focus();
    TypeIn("er", {Key::Escape});
    EXPECT_FALSE(Input::WasKeyReleased(Key::Escape));
    EXPECT_TRUE(field->WasCancelled());

    field->Focus();
    TypeIn("est");
    Tap("Elsewhere");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_TRUE(field->WasCancelled());
    EXPECT_THAT(TakeNotes(), ElementsAre("old", "oldest"));
}

TEST_F(WidgetsTest, ALongTextScrollsWithTheCaret)
{
    const Ref<InputField> field = OpenField();
    field->Focus();
    TypeIn("First words, and many more than fit, until the end");
    EXPECT_THAT(TextOf("Label"), testing::EndsWith("until the end"));
    EXPECT_LE(field->Label->PreferredWidth(), 200);
    TypeIn("", {Key::Home});
    EXPECT_THAT(TextOf("Label"), testing::StartsWith("First words"));
    EXPECT_LE(field->Label->PreferredWidth(), 200);
}

TEST_F(WidgetsTest, AFlickedListGlidesOnAndClicksNothing)
{
    const Ref<ScrollArea> list = OpenList();
    EXPECT_EQ(list->VerticalPosition(), 1);
    Point(Kind::PointerDown, {640, 280});
    for (const float y : {300, 320, 340, 360})
        Point(Kind::PointerMove, {600, y});
    EXPECT_THAT(list->Content->AnchoredPosition(), IsNear(Vec2(0, 80)));
    Point(Kind::PointerUp, {600, 360});
    EXPECT_GT(list->Velocity().y, 400);

    RunUntil([&] { return list->Velocity() == Vec2(); }, 5);
    EXPECT_GT(list->Content->AnchoredPosition().y, 200);
    EXPECT_THAT(TakeNotes(), ElementsAre());
}

TEST_F(WidgetsTest, AListSpringsBackFromAPullAndTheWheelStopsAtItsEnds)
{
    const Ref<ScrollArea> list = OpenList();
    Point(Kind::PointerDown, {640, 450});
    Point(Kind::PointerMove, {640, 50});
    EXPECT_NEAR(list->Content->AnchoredPosition().y, -100, 1);
    Point(Kind::PointerUp, {640, 50});
    RunFor(2);
    EXPECT_NEAR(list->VerticalPosition(), 1, 1e-4);

    Wheel("List", -2);
    EXPECT_NEAR(list->Content->AnchoredPosition().y, 220, 5);
    Wheel("List", -20);
    EXPECT_NEAR(list->VerticalPosition(), 0, 1e-4);
    list->SetVerticalPosition(0.75f);
    EXPECT_NEAR(list->Content->AnchoredPosition().y, 200, 0.01);
}

}  // namespace

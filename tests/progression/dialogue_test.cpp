/*
 * Plays dialogues through DialogManager and watches the DialogController in the scene: which
 * portraits stand where, how much of a line is typed, and what taps do. Completions counts the
 * callbacks over a whole test. The "Hub" button stands for the screen underneath, which a dialogue
 * hides and must give back however it ends.
 */
#include "engine/ui/text.h"
#include "platform/device/screen.h"
#include "progression/dialogue/dialog_controller.h"
#include "progression/dialogue/dialog_manager.h"
#include "tests/support/reward_test.h"
#include "ui/framework/windows/windows_manager.h"

namespace {

class Dialogue : public RewardTest {
protected:
    using Lines = List<Ptr<DialogueData>>;

    // Every line has the text "Good evening", so a fully typed one counts 12 characters.
    static Ptr<DialogueData> Line(std::string_view speaker, std::string_view columns)
    {
        return Make<DialogueData>(
            fmt::format("{{dialogue: Good evening, speaker: ID_CHARACTER_{}, line_speed: 0.1, {}}}", speaker, columns));
    }

    static Ref<Dialogs::DialogController> Scene() { return engine::FindComponent<Dialogs::DialogController>(); }
    // Capped at the length of the text, as the visible count may run past it.
    static int Typed() { return std::min(Scene()->Dialog->VisibleCharacters(), Scene()->Dialog->CharacterCount()); }

    void Show(const Lines& lines, bool manualClose = false)
    {
        DialogManager::ShowDialogs(lines, [this] { ++Completions; }, manualClose);
    }

    int Completions = 0;
};

TEST_F(Dialogue, PortraitsTakeTheirPlacesBeforeALineIsTypedAndATapHurriesBoth)
{
    Place("{name: Hub, use: ui/kit/button}");
    // Set before the dialogue, so that the last check can tell whether this value was put back.
    platform::Screen::SetSleepTimeout(platform::Screen::NeverSleep);
    // The odd transition entries and the background "nowhere" must not stop the scene.
    Show({Line("LION", "port_left_back: lion, port_right_back: jack, slide_transitions: ['0:in', '9:in', nonsense]"),
        Line("LION", "port_right_front: lion, port_right_back: jack_happy, background: nowhere"),
        Line("JACK", "port_right_front: tinman, port_right_back: jack, override_name: Someone")});
    EXPECT_FALSE(IsVisible("Hub"));
    RunFor(0.8);
    EXPECT_TRUE(Typed() > 0 && Typed() < 12) << Typed();
    RunFor(1.2);

    Tap("Background");
    RunFor(0.1);
    EXPECT_EQ(Typed(), 0) << "Maren is still crossing the stage.";
    RunFor(2);
    // The second line names nobody for the left back, so that place is emptied while the lion
    // moves to the right front.
    EXPECT_EQ(Scene()->LeftBack->CharacterName, "");
    EXPECT_EQ(Scene()->RightFront->CharacterName, "lion");
    EXPECT_EQ(Scene()->RightBack->CharacterName, "jack_happy");

    Tap("Background");
    // The first tap goes on to the third line; the second finishes its portraits and its typing
    // together, without any time being run.
    Tap("Background");
    EXPECT_EQ(Typed(), 12);
    EXPECT_EQ(TextOf("Name"), "Someone");
    EXPECT_EQ(Scene()->RightFront->CharacterName, "tinman");
    EXPECT_EQ(Scene()->RightBack->Object()->Parent()->ChildCount(), 1) << "The cross-fade's copy is gone.";

    Tap("Background");
    Settle();
    EXPECT_EQ(Completions, 1);
    EXPECT_TRUE(IsVisible("Hub"));
    EXPECT_EQ(platform::Screen::SleepTimeout(), platform::Screen::NeverSleep);
}

TEST_F(Dialogue, AManualOneStaysUpAndTheNextWaitsForItsFade)
{
    Show({Line("LION", "seq: 1")}, true);
    Settle();
    Tap("SkipButton");
    // A second tap on skip must not complete the dialogue again, and with manual closing the scene
    // stays.
    Tap("SkipButton");
    Settle();
    EXPECT_EQ(Completions, 1);
    ASSERT_TRUE(Scene());

    DialogManager::ManualHideDialogs();
    Show({Line("JACK", "seq: 1")});
    // The new dialogue was requested during the fade, so the old speaker's name still shows until
    // that is over.
    EXPECT_EQ(TextOf("Name"), "Maren Tolliver");
    Settle();
    EXPECT_EQ(TextOf("Name"), "Pim Cinderglass");
    EXPECT_EQ(Completions, 1);
}

TEST_F(Dialogue, OneWithoutLinesCompletesAndOneThatIsSweptAwayGivesTheScreenBack)
{
    Place("{name: Hub, use: ui/kit/button}");
    Show({});
    // With no lines the callback comes within the call, before any frame is run.
    EXPECT_EQ(Completions, 1);
    Settle();

    Show({Line("LION", "seq: 1")});
    Settle();
    Windows->CloseAllWindows(UILayer::DIALOGUE);
    Settle();
    EXPECT_TRUE(IsVisible("Hub"));
}

}  // namespace

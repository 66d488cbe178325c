/*
 * Puts the window system through its paces on a real canvas: stacking and closing windows, locks
 * on input, loading fades and the back key. OpenScreen supplies a button that counts its taps, and
 * ScreenTakesTaps uses it to find out whether anything stands in the way of the player. Stack
 * reads the order of a layer's objects. Closing, fading and loading take time, so the tests call
 * Settle or run frames before they look, and leave that out where an effect has to be immediate.
 */
#include "app/modes/game_mode_manager.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/animation/animator.h"
#include "engine/input/hit_tester.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_hit_tester.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"
#include "platform/device/screen.h"
#include "presentation/camera/super_cam_controller.h"
#include "presentation/camera/super_cam_manager.h"
#include "tests/support/expected_error.h"
#include "tests/support/window_test.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/back_key/back_button_event_controller.h"
#include "ui/framework/loading/loading_screen_protip_controller.h"
#include "ui/framework/loading/throbber_controller.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/i_top_bar.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A screen with a button that counts its taps, and two popups that leave each other's close buttons in sight.
class WindowStack : public WindowTest {
protected:
    const std::string Screen = AddTemplate("Test/Screen", R"(
        use: ui/kit/screen
        children: {Knock: {use: ui/kit/button, rect: {bottom: [240, 72]}}})");
    const std::string Left = AddTemplate("Test/Left", "{use: ui/kit/popup, frame: {left: [560, 400], margin: 40}}");
    const std::string Right = AddTemplate("Test/Right", "{use: ui/kit/popup, frame: {right: [560, 400], margin: 40}}");

    // The screen comes back settled, so its intro cannot disturb the first tap. ScreenTakesTaps
    // needs this screen, since it taps the Knock button.
    Ref<WindowController> OpenScreen()
    {
        const Ref<WindowController> screen = OpenWindow(Screen, UILayer::SCREEN);
        screen->Object()->FindDescendant("Knock")->GetComponent<engine::Button>()->Clicked.Add([this] { ++_knocks; });
        Settle();
        return screen;
    }

    // Judges by the counter and not by a flag of the window system, so whatever catches the tap on
    // its way makes the answer false.
    bool ScreenTakesTaps()
    {
        const int before = _knocks;
        Tap("Knock");
        return _knocks > before;
    }

    /// The active objects of a layer, from back to front.
    List<std::string> Stack(std::string_view layer) const
    {
        const auto objects = Windows->MainCanvas()->Object()->FindChild(layer)->Children();
        // Doomed objects still hang in the tree until they are destroyed, so they are left out. A
        // name is cut after its last slash: "Test/Left" becomes "Left". Without a slash rfind
        // gives npos, and npos + 1 wraps to 0, which keeps the whole name.
        return objects.FindAll([](const auto& object) { return object->IsActiveSelf() && !object->IsDoomed(); })
            .Map([](const auto& object) { return object->Name().substr(object->Name().rfind('/') + 1); });
    }

    int _knocks = 0;
};

TEST_F(WindowStack, TwoPopupsStackRoundTheDimmerAndCloseInEitherOrder)
{
    const auto screen = OpenScreen();
    // The first pass closes the upper popup by its button, the second closes the lower one from
    // code, since the dimmer covers its button. Either way the dimmer must move beneath the popup
    // that is left and go with the last one.
    for (const bool newerFirst : {true, false}) {
        const auto left = OpenWindow(Left);
        const auto right = OpenWindow(Right);
        Settle();
        Snapshot("two_popups");
        EXPECT_THAT(Stack("PopupLayer"), ElementsAre("Left", "Dimmer", "Right"));
        EXPECT_FALSE(IsTappable("Left/Frame/CloseButton"));
        EXPECT_TRUE(right->TopMostWindow() && !left->TopMostWindow());

        if (newerFirst)
            Tap("Right/Frame/CloseButton");
        else
            left->Close();
        Settle();
        EXPECT_THAT(Stack("PopupLayer"), ElementsAre("Dimmer", newerFirst ? "Left" : "Right"));
        EXPECT_FALSE(ScreenTakesTaps());

        Tap("CloseButton");
        Settle();
        EXPECT_THAT(Stack("PopupLayer"), IsEmpty());
        EXPECT_TRUE(screen->TopMostWindow());
        EXPECT_TRUE(ScreenTakesTaps());
    }
}

TEST_F(WindowStack, TheDimmerStaysWithThePopupAndIsAsDarkAsAnyWindowWants)
{
    const auto popup = OpenWindow(Left);
    // The darker window lies in a lower layer and does not become the topmost, yet its 0.9 sets
    // the dimmer.
    OpenWindow(AddTemplate("Test/Dark", "WindowController: {DimmerOpacity: 0.9}"), UILayer::SCREEN);
    EXPECT_TRUE(popup->TopMostWindow());
    EXPECT_FLOAT_EQ(SceneObject::Find("Dimmer")->GetComponent<engine::Image>()->Alpha(), 0.9f);
}

TEST_F(WindowStack, APathHasOneWindowUntilThatBeginsToClose)
{
    const auto first = OpenWindow(Left);
    // The path decides, not the layer: the open popup is returned and stays in the popup layer.
    EXPECT_EQ(OpenWindow(Left, UILayer::SCREEN), first);
    EXPECT_EQ(Windows->ActiveWindows(UILayer::POPUP), 1);

    first->Close();  // Before its first frame.
    // A closing window no longer holds its path, so this opens a new one beside it. After Settle
    // the first reference is empty and the second window remains.
    const auto second = OpenWindow(Left);
    Settle();
    EXPECT_FALSE(first);
    EXPECT_EQ(OpenWindow(Left), second);
    EXPECT_EQ(Windows->ActiveWindows(), 1);

    EXPECT_FALSE(OpenWindow("Test/Missing"));
    EXPECT_TRUE(OpenWindow(AddTemplate("Test/Bare", "rect: fill")));
}

TEST_F(WindowStack, OnlyTheLatestCloseActionRunsAndAFailingOneStillCloses)
{
    const auto popup = OpenWindow(Left);
    List<std::string> ran;
    // Neither action runs inside Close. The second replaces the first before any frame has passed,
    // then runs while its window still counts as open. Its exception is reported during Settle, so
    // the expectation is set just before that.
    popup->Close([&] { ran.Add("first"); });
    popup->Close([&] {
        ran.Add(Windows->IsWindowOpen(Left) ? "second, while open" : "second");
        throw base::Error("no luck");
    });
    const ExpectedError error("no luck");
    Settle();
    EXPECT_THAT(ran, ElementsAre("second, while open"));
    EXPECT_THAT(Stack("PopupLayer"), IsEmpty());
}

TEST_F(WindowStack, AHiddenWindowClosesWithoutItsOutro)
{
    const auto popup = OpenWindow(Left);
    OpenScreen();
    // Hides the layers except the screen's. The popup can play no outro there, so Close must
    // finish at once, without a frame.
    Windows->ForceToggleLayers(false, UILayer::SCREEN);
    EXPECT_TRUE(ScreenTakesTaps());
    popup->Close();
    EXPECT_FALSE(Windows->IsWindowOpen(Left));
}

TEST_F(WindowStack, ACloseThatWasCutOffByHidingItsLayerFinishesWhenTheLayerIsBack)
{
    int actions = 0;
    OpenScreen();
    const auto popup = OpenWindow(Left);
    Settle();
    popup->Close([&] { ++actions; });
    // These frames let the outro begin, so that hiding the popup's layer interrupts it halfway.
    // The close must neither get lost nor run its action twice once the layer returns.
    RunFrames();
    Windows->ForceToggleLayers(false, UILayer::DIALOGUE);
    Settle();

    Windows->ForceToggleLayers(true);
    Settle();
    EXPECT_FALSE(popup);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(ScreenTakesTaps());
}

TEST_F(WindowStack, ASweepDestroysAtOnceAndLeavesTheDimmerToTheNextRefresh)
{
    bool ran = false;
    const auto popup = OpenWindow(Left);
    popup->Close([&] { ran = true; });
    Windows->AddToCanvas(SceneObject::Create("Loose"), UILayer::POPUP);
    // The first window is already closing, so the same path opens anew, this time in the overlay
    // layer. The sweep of the popup layer must leave it alone.
    const auto reopened = OpenWindow(Left, UILayer::OVERLAY);

    Windows->CloseAllWindows(UILayer::POPUP);
    Settle();
    // A swept window is destroyed without its outro, and the action given to Close is dropped with
    // it.
    EXPECT_FALSE(ran);
    EXPECT_THAT(Stack("PopupLayer"), ElementsAre("Dimmer"));
    EXPECT_EQ(Windows->ActiveWindows(), 2);
    EXPECT_EQ(Windows->ActiveWindows(UILayer::POPUP), 0);
    EXPECT_EQ(OpenWindow(Left), reopened);

    // Opening another window refreshes the dimmer, which now finds no popup to stand under.
    OpenScreen();
    EXPECT_THAT(Stack("PopupLayer"), IsEmpty());
}

TEST_F(WindowStack, OpeningInTheBackgroundIsBusyAndGivesOneWindowOrNone)
{
    const std::string bare = AddTemplate("Test/Bare", "rect: fill");
    List<Ref<SceneObject>> opened;
    const auto note = [&](const Ref<SceneObject>& window) { opened.Add(window); };
    // Both requests for Left must report the same window. The bare template has no
    // WindowController and yields null here, as does the missing one, though OpenWindow accepts a
    // bare template.
    for (const std::string& path : {Left, Left, bare, std::string("Test/Missing")})
        Windows->OpenWindowAsync(path, note, UILayer::POPUP);
    EXPECT_TRUE(Windows->BlockingInput());
    Settle();

    EXPECT_FALSE(Windows->BlockingInput());
    const Ref<SceneObject> left = OpenWindow(Left)->Object();
    // The order in which background loads finish is left open, so the results are compared without
    // it. The bare object must not stay in the scene either.
    EXPECT_THAT(opened, testing::UnorderedElementsAre(left, left, nullptr, nullptr));
    EXPECT_FALSE(SceneObject::Find(bare));
    EXPECT_EQ(Windows->MainCanvas()->Object()->ChildCount(), 6);
}

TEST_F(WindowStack, OpeningAndClosingLeavesNoObjectBehind)
{
    const auto visit = [&] {
        const auto screen = OpenWindow(Screen, UILayer::SCREEN);
        OpenWindow(Left);
        Alert::Show("Title", "Message", "Yes", [] {});
        ShowBusy();
        RunFrames();
        // The busy sign has to go first, because the back key does nothing while it shows.
        HideBusy();
        Back();
        Windows->CloseAllWindows(UILayer::POPUP);
        screen->Close();
        RunUntil([&] { return Windows->ActiveWindows() == 0; });
    };
    // The first visit may create objects that are meant to last, so the count is taken after it.
    // The twenty that follow must add nothing.
    visit();
    const int objects = SceneObject::LiveCount();
    for (int i = 0; i < 20; ++i)
        visit();
    EXPECT_EQ(SceneObject::LiveCount(), objects);
}

TEST_F(WindowStack, AFullScreenWindowSwitchesOffTheCameraAndTheBars)
{
    struct Bar : Component, ITopBar {
        void CloseBars() override {}
        void FlyToCounter(UI::FXFlyingType) override {}
        void ToggleBars(bool on, bool) override { Shown = on; }
        bool Shown = true;
    };
    const auto bar = Spawn<Bar>();
    ITopBar::SetCurrent(bar);
    Spawn<SuperCamManager>();
    const auto camera = SuperCamManager::InitializeCamera({}, SuperCamManager::DEFAULT_IDLE_SEQUENCE, false)->Cam();

    const auto window = OpenWindow(AddTemplate("Test/Full", "WindowController: {FullScreen: true}"));
    RunFrames();
    EXPECT_FALSE(camera->IsEnabled() || bar->Shown);
    window->Close();
    RunFrames();
    EXPECT_TRUE(camera->IsEnabled() && bar->Shown);

    // Both points are turned into pixels to compare them: the world point through its own camera,
    // the converted one through the canvas. They must meet within a tenth of a pixel.
    const Vec3 onCanvas = Windows->SuperCamToUICam({0, 1, 2});
    EXPECT_THAT(
        Windows->MainCanvas()->WorldToScreen(onCanvas), IsNear(Vec2(camera->WorldToScreenPoint({0, 1, 2})), 0.1f));
}

TEST_F(WindowStack, TheCanvasKeepsItsHeightOnWideScreensAndItsWidthOnOthers)
{
    // Pixels, expected ratio and canvas size. 2340 * 720 / 1080 is 1560 and 1700 * 720 / 1000 is
    // 1224, both at a height of 720. The second is a little narrower than 16:9 but still counts as
    // such. At 4:3 the width stays 1280 and the height becomes 1280 * 1536 / 2048 = 960.
    const std::tuple<glm::ivec2, ScreenRatio, Vec2> cases[] = {
        {{2340, 1080}, ScreenRatio::RATIO_16_9, {1560, 720}},
        {{1700, 1000}, ScreenRatio::RATIO_16_9, {1224, 720}},
        {{2048, 1536}, ScreenRatio::RATIO_4_3, {1280, 960}},
    };
    for (const auto& [pixels, ratio, units] : cases) {
        platform::Screen::SetDisplay(pixels);
        RunFrames();
        EXPECT_EQ(Windows->GetScreenRatio(), ratio);
        EXPECT_THAT(Windows->MainCanvas()->RectTransform()->Size(), IsNear(units, 0.1f));
    }
}

TEST_F(WindowStack, TemplatesAndSpritesLoadByTheirPathInTheBundle)
{
    // Paths are matched without regard to case.
    EXPECT_TRUE(UIManager::PrefabExists("TEST/left"));
    EXPECT_FALSE(UIManager::PrefabExists("Test/Missing"));
    EXPECT_TRUE(UIManager::LoadPrefab(Left, false)->IsDetached());
    EXPECT_FALSE(UIManager::LoadPrefab(Left)->IsDetached());
    EXPECT_FALSE(UIManager::LoadSprite(Left));
    EXPECT_TRUE(UIManager::LoadSprite("UI_Bundle/UI/CommonIcons/Currency/icon_sc", true));
}

using InputLocks = WindowStack;

TEST_F(InputLocks, OnlyABlockingThrobberStopsTapsAndOnlyItsOwnHideEndsIt)
{
    OpenScreen();
    List<bool> changes;
    Windows->ThrobberControl()->onInputBlockingChange.Add([&](bool blocking) { changes.Add(blocking); });

    WindowsManager::ShowThrobber("default_throbber", false);
    Settle();
    EXPECT_TRUE(IsVisible("Spinner"));
    EXPECT_TRUE(ScreenTakesTaps());

    // Showing the busy sign twice takes a single hide to undo, so calls for one key are not
    // counted. Hiding another key, as on the next line but one, must not end it.
    ShowBusy();
    ShowBusy();
    WindowsManager::HideThrobber("server_throbber", true);
    Snapshot("busy");
    EXPECT_FALSE(ScreenTakesTaps());

    HideBusy();
    RunFrames();
    EXPECT_TRUE(IsVisible("Spinner"));
    EXPECT_TRUE(ScreenTakesTaps());

    WindowsManager::HideThrobber("default_throbber", false);
    EXPECT_THAT(Stack("LoadingLayer"), IsEmpty());
    // Listeners hear of a change in blocking, not of each call: one true for two shows, one false
    // at the end.
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(InputLocks, OneThrobberShowsAtATime)
{
    // Show or hide, key, and the object that must then be in sight. The latest place wins: hiding
    // heartbeat uncovers the waiting sign beneath it, and hiding tutorial changes nothing, as that
    // lay lower. An unknown key gets the CornerThrobber, which appears once the waiting sign has
    // gone.
    const std::tuple<bool, const char*, const char*> steps[] = {
        {true, "tutorial_throbber", "ConnectionCornerThrobber"},
        {true, "pvp_waiting_throbber", "PVPWaitingThrobber"},
        {true, "heartbeat_throbber", "ConnectionCornerThrobber"},
        {false, "heartbeat_throbber", "PVPWaitingThrobber"},
        {false, "tutorial_throbber", "PVPWaitingThrobber"},
        // It takes the first place, which has just been vacated.
        {true, "unknown_throbber", "PVPWaitingThrobber"},
        {false, "pvp_waiting_throbber", "CornerThrobber"},
    };
    for (const auto& [show, key, shown] : steps) {
        (show ? WindowsManager::ShowThrobber : WindowsManager::HideThrobber)(key, false);
        EXPECT_THAT(Stack("LoadingLayer"), ElementsAre(shown)) << key;
    }
    EXPECT_EQ(Windows->ActiveWindows(), 1);
}

TEST_F(InputLocks, AnInvisibleThrobberLeavesTheThrobberThatDrawsInSight)
{
    // The invisible one takes the place that was vacated last, after the lantern's.
    for (const char* key : {"default_throbber", "pvp_waiting_throbber"})
        WindowsManager::ShowThrobber(key, false);
    for (const char* key : {"default_throbber", "pvp_waiting_throbber"})
        WindowsManager::HideThrobber(key, false);
    // Heartbeat gets the earlier of the two vacated places, so by place alone the invisible
    // throbber would win and the player would see nothing. One that draws goes before it.
    WindowsManager::ShowThrobber("invisible_throbber", false);
    EXPECT_THAT(Stack("LoadingLayer"), ElementsAre("InvisibleThrobber"));
    WindowsManager::ShowThrobber("heartbeat_throbber", false);
    EXPECT_THAT(Stack("LoadingLayer"), ElementsAre("ConnectionCornerThrobber"));
    WindowsManager::HideThrobber("heartbeat_throbber", false);
    EXPECT_THAT(Stack("LoadingLayer"), ElementsAre("InvisibleThrobber"));
}

TEST_F(InputLocks, TheSignThatTheGameWaitsForTheOpponentGivesWayToThatOfTheConnection)
{
    WindowsManager::ShowThrobber("heartbeat_throbber", false);
    // Shown later, yet it stays hidden: between these two the kind of sign decides and not the
    // order. The server throbber, shown last, takes over in the same way.
    WindowsManager::ShowThrobber("pvp_opponent_slow_throbber", false);
    EXPECT_THAT(Stack("LoadingLayer"), ElementsAre("ConnectionCornerThrobber"));
    WindowsManager::HideThrobber("heartbeat_throbber", false);
    EXPECT_THAT(Stack("LoadingLayer"), ElementsAre("OpponentCornerThrobber"));
    WindowsManager::ShowThrobber("server_throbber", false);
    EXPECT_THAT(Stack("LoadingLayer"), ElementsAre("ConnectionCornerThrobber"));
}

TEST_F(InputLocks, ThrobbersThatWereClosedWithTheirLayerComeBack)
{
    OpenScreen();
    ShowBusy();
    Windows->CloseAllWindows(UILayer::LOADING);
    // The sweep destroyed the busy sign's object but not the request for it. Showing a throbber
    // that does not block makes the manager set up its signs again, and the busy one blocks once
    // more until ClearThrobbers drops the requests.
    WindowsManager::ShowThrobber("invisible_throbber", false);
    RunFrames();
    EXPECT_FALSE(ScreenTakesTaps());

    WindowsManager::ClearThrobbers();
    RunFrames();
    EXPECT_TRUE(ScreenTakesTaps());
}

TEST_F(InputLocks, ABusyCompletionEndsTheWaitEvenAfterItsWindowHasGone)
{
    const auto popup = OpenWindow(Left);
    int answer = 0;
    const std::function<void(int)> done = BusyUntil(popup.Get(), [&](int value) { answer = value; });
    // The popup that was given as owner is destroyed before the answer comes. The returned
    // function must still lift the block and pass the value on, or the player would be locked out
    // for good.
    Windows->CloseAllWindows(UILayer::POPUP);
    RunFrames();
    EXPECT_TRUE(Windows->BlockingInput());
    done(7);
    EXPECT_FALSE(Windows->BlockingInput());
    EXPECT_EQ(answer, 7);
}

TEST_F(InputLocks, TheInputBlockerAndTheTutorialLockStopTaps)
{
    const auto screen = OpenScreen();
    using Lock = std::function<void(bool)>;
    for (const Lock& lock : {Lock([&](bool on) { Windows->ToggleInputBlock(screen.Get(), on); }),
             Lock([&](bool on) { Windows->TriggerTutorial(on); })}) {
        // Locking has to work at once, so no frame runs before the tap. After the release frames
        // do run before the screen is tried again.
        lock(true);
        EXPECT_FALSE(ScreenTakesTaps());
        lock(false);
        RunFrames();
        EXPECT_TRUE(ScreenTakesTaps());
    }
}

TEST_F(InputLocks, TheInputBlockerStandsWhileAnyHolderStillAliveHoldsIt)
{
    const auto screen = OpenScreen();
    const auto popup = OpenWindow(Left, UILayer::POPUP);
    Settle();
    Windows->ToggleInputBlock(screen.Get(), true);
    Windows->ToggleInputBlock(popup.Get(), true);
    // The popup takes hold twice and lets go twice below, after which the screen's hold alone must
    // keep the blocker up.
    Windows->ToggleInputBlock(popup.Get(), true);

    // One holder's release, however often, lifts no other's hold.
    Windows->ToggleInputBlock(popup.Get(), false);
    Windows->ToggleInputBlock(popup.Get(), false);
    RunFrames();
    EXPECT_TRUE(Windows->BlockingInput());

    // Nor does a layer sweep: the blocker stands again at once.
    Windows->CloseAllWindows(UILayer::DIALOGUE);
    RunFrames();
    EXPECT_TRUE(Windows->BlockingInput());
    EXPECT_THAT(Stack("DialogueLayer"), ElementsAre("InputBlocker(Clone)"));

    // A holder that goes away without letting go lets go with it.
    engine::Destroy(screen->Object());
    RunFrames(2);
    EXPECT_FALSE(Windows->BlockingInput());
    EXPECT_THAT(Stack("DialogueLayer"), IsEmpty());
}

TEST_F(InputLocks, TheTutorialLockHoldsEveryCanvasOfTheSceneAlsoOneMadeAfterIt)
{
    // Canvases of the scene's own, as the map's or the emerald tree's, with a button that counts its taps.
    int taps = 0;
    // Doubled braces stand for single ones in the format, so "Before" and "topLeft" give children:
    // {Before: {use: ui/kit/button, rect: {topLeft: [200, 80]}}}.
    const auto sceneCanvas = [&](std::string_view button, std::string_view place) {
        const auto canvas = OpenYaml(
            fmt::format("{{use: ui/kit/canvas, children: {{{}: {{use: ui/kit/button, rect: {{{}: [200, 80]}}}}}}}}",
                button, place));
        canvas->FindDescendant(button)->GetComponent<engine::Button>()->Clicked.Add([&] { ++taps; });
        return canvas;
    };
    const auto tapped = [&](std::string_view button) {
        const int before = taps;
        Tap(button);
        return taps > before;
    };
    OpenScreen();
    sceneCanvas("Before", "topLeft");
    Windows->TriggerTutorial(true);
    // Made while the lock is on, so the lock has to reach canvases that did not exist when it was
    // set.
    const auto after = sceneCanvas("After", "topRight");
    RunFrames();
    EXPECT_FALSE(tapped("Before"));
    EXPECT_FALSE(tapped("After"));
    EXPECT_FALSE(ScreenTakesTaps());

    // What the tutorial points at in the scene takes a canvas of its own that passes.
    const Ref<SceneObject> anchor = after->FindDescendant("After");
    anchor->AddComponent<engine::Canvas>();
    // The pass belongs to the anchor's own canvas: After takes taps again while Before, on another
    // canvas, stays locked.
    anchor->AddComponent<engine::CanvasHitTester>()->PassesLock = true;
    RunFrames();
    EXPECT_TRUE(tapped("After"));
    EXPECT_FALSE(tapped("Before"));

    Windows->TriggerTutorial(false);
    RunFrames();
    EXPECT_TRUE(tapped("Before"));
    EXPECT_TRUE(ScreenTakesTaps());
}

TEST_F(InputLocks, AnAlertDuringALessonIsAnsweredBeforeWhatTheLessonPointsAtTakesATouch)
{
    // The lesson points at the screen's button, which passes its lock as the tutorial's anchors do.
    OpenScreen();
    const Ref<SceneObject> anchor = Find("Knock");
    anchor->AddComponent<engine::Canvas>();
    anchor->AddComponent<engine::CanvasHitTester>()->PassesLock = true;
    // Detaches the button from the canvas groups above it, so that what they switch off does not
    // reach it.
    anchor->AddComponent<engine::CanvasGroup>()->IgnoreParentGroups = true;
    Windows->TriggerTutorial(true);
    RunFrames();
    // Proves that the button works under the lock before the alert comes. Without this, the
    // refusal below could be due to the lesson's lock.
    ASSERT_TRUE(ScreenTakesTaps());

    bool answered = false;
    Alert::Show("Something went wrong", "The server is having trouble.", "Continue", [&] { answered = true; });
    Settle();
    EXPECT_FALSE(ScreenTakesTaps()) << "the lesson went on under the alert";
    ASSERT_TRUE(IsTappable("First")) << "the alert cannot be answered during the lesson:\n" << TreeText();
    Tap("First");
    Settle();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(ScreenTakesTaps());
    EXPECT_FALSE(IsVisible("Message"));
}

TEST_F(InputLocks, APopupAlertWaitsUntilTheBusySignThatWouldHideItsWordsIsGone)
{
    OpenScreen();
    // Shows an alert and settles, so that a missing message means it was held back and not that it
    // is still on its way in.
    const auto told = [](std::string message, UILayer layer) {
        Alert::Show({.Title = "Notice", .Message = std::move(message), .UILayer = layer});
        Settle();
    };
    // The connection's sign stands aside, and an error alert stands above every sign.
    WindowsManager::ShowThrobber("server_throbber", true);
    told("Beside the corner sign", UILayer::POPUP);
    EXPECT_EQ(TextOf("Message"), "Beside the corner sign");
    WindowsManager::HideThrobber("server_throbber", true);
    Settle();
    Tap("First");
    Settle();
    ShowBusy();
    told("Above the lantern", UILayer::CRITICAL);
    EXPECT_EQ(TextOf("Message"), "Above the lantern");
    HideBusy();
    Settle();
    Tap("First");
    Settle();

    // Two signs are up, and the alert waits for the one that covers it. Hiding the connection's
    // sign must not release it; hiding the busy one must.
    WindowsManager::ShowThrobber("server_throbber", true);
    ShowBusy();
    told("Under the lantern", UILayer::POPUP);
    EXPECT_FALSE(IsVisible("Message")) << "the lantern covers the alert's words";
    WindowsManager::HideThrobber("server_throbber", true);
    Settle();
    EXPECT_FALSE(IsVisible("Message"));
    HideBusy();
    Settle();
    ASSERT_TRUE(IsTappable("First")) << TreeText();
    EXPECT_EQ(TextOf("Message"), "Under the lantern");
    Tap("First");
    Settle();
    EXPECT_FALSE(IsVisible("Message"));

    // A later alert takes the place of one that waits, as it would take its window.
    bool unanswered = false;
    ShowBusy();
    // This one is still waiting when the next arrives, so it has no window to close. Its
    // Unanswered callback must run all the same, and it must not appear after the busy sign goes.
    Alert::Show({.Message = "Older", .UILayer = UILayer::POPUP, .Unanswered = [&] { unanswered = true; }});
    told("Newer", UILayer::CRITICAL);
    EXPECT_TRUE(unanswered);
    HideBusy();
    Settle();
    EXPECT_EQ(TextOf("Message"), "Newer");
}

using Fades = WindowStack;

TEST_F(Fades, TheLoadingViewComesAndGoesWithTheCover)
{
    OpenScreen();
    List<std::string> heard;
    Windows->FadeOutToLoadingView([&] { heard.Add("covered"); });
    // A second fade out and an early fade in have no fade of their own to wait for, so their
    // callbacks run before the cover has closed. The early fade in does not open the cover either,
    // as the stack below shows.
    Windows->FadeOutToLoadingView([&] { heard.Add("second out"); });
    Windows->FadeInFromLoadingView([&] { heard.Add("early in"); });
    Windows->SetLoadingText("ID_TIP_BATTLE_1");
    WindowsManager::ShowThrobber("battle_throbber", false);
    Settle();
    Snapshot("loading");
    EXPECT_THAT(heard, ElementsAre("second out", "early in", "covered"));
    // The fader and the loading view stand in front of the throbber, which was shown after the
    // fade began.
    EXPECT_THAT(Stack("LoadingLayer"), ElementsAre("CornerThrobber", "FaderView(Clone)", "LoadingView(Clone)"));
    EXPECT_THAT(TextOf("ProtipText"), testing::StartsWith("Strength beats"));
    EXPECT_FALSE(ScreenTakesTaps());

    // The tip must vanish at once, while the callback waits for the end, when Fading already
    // answers false.
    Windows->FadeInFromLoadingView([&] { heard.Add(Windows->Fading() ? "still fading" : "uncovered"); });
    EXPECT_FALSE(IsVisible("ProtipText"));
    Settle();
    EXPECT_EQ(heard.back(), "uncovered");
    EXPECT_THAT(Stack("LoadingLayer"), ElementsAre("CornerThrobber"));
}

TEST_F(Fades, ANewTipGlowsForAMoment)
{
    Windows->FadeOutToLoadingView({});
    Settle();
    Windows->SetLoadingText("ID_TIP_BATTLE_1");
    // The controller is looked up after the cover has closed, when the loading view is there. The
    // new tip is Fresh after half a second and Calm by two seconds.
    const Ref<engine::Animator> tip = engine::FindComponent<LoadingScreenProtipController>()->ProtipAnimator;
    RunFor(0.5);
    Snapshot("loading_fresh_tip");
    EXPECT_TRUE(tip->IsInState("Fresh"));
    RunFor(1.5);
    EXPECT_TRUE(tip->IsInState("Calm"));
}

TEST_F(Fades, AFadeOutDuringAFadeInKeepsTheCover)
{
    Windows->FadeOutToLoadingView({});
    Settle();
    Windows->FadeInFromLoadingView();
    // Three frames leave the fade in unfinished. The new fade out must win, and a second later the
    // cover still stands: Fading stays true while the screen is covered, not just while it moves.
    RunFrames(3);
    Windows->FadeOutToLoadingView({});
    RunFor(1);
    EXPECT_TRUE(Windows->Fading());
    EXPECT_TRUE(IsVisible("Caption"));

    Windows->FadeInFromLoadingView();
    Settle();
    EXPECT_FALSE(Windows->Fading());
}

using BackKey = WindowStack;

TEST_F(BackKey, PressesTheNewestBackButton)
{
    const auto screen = OpenScreen();
    const auto left = OpenWindow(Left);
    const auto right = OpenWindow(Right);
    // Newest first. Settle lets the former window finish closing, so each press meets the next one
    // in line, and the close must begin within the press itself.
    for (const auto& window : {right, left, screen}) {
        Settle();
        EXPECT_FALSE(window->IsClosing());
        Back();
        EXPECT_TRUE(window->IsClosing());
    }
}

TEST_F(BackKey, DoesNothingWhileThePlayerMustWaitOrAnswer)
{
    const auto screen = OpenScreen();
    // Four obstacles follow in turn: the busy sign, a fade, a disabled button and an alert without
    // a close button. Each is removed before the next, and a press that got through would have
    // begun to close the screen.
    ShowBusy();
    Back();
    HideBusy();

    Windows->FadeOutToLoadingView([&] { Windows->FadeInFromLoadingView(); });
    Back();
    RunUntil([&] { return !Windows->Fading(); });

    const auto button = Get<engine::Button>("BackButton");
    button->SetInteractable(false);
    Back();
    button->SetInteractable(true);

    Alert::Show({.ShowClose = false});
    Back();
    EXPECT_FALSE(screen->IsClosing());
}

TEST_F(BackKey, ReachesAHiddenButtonOnlyIfThatStaysRegistered)
{
    const auto screen = OpenScreen();
    const Ref<SceneObject> button = Find("BackButton");
    const auto controller = button->GetComponent<BackButtonEventController>();
    // Hiding the button takes it off the back key's list. For the second half it is shown again
    // first, which registers it, and the setting is changed before it is hidden, since that is the
    // moment it applies to.
    button->SetActive(false);
    Back();
    EXPECT_FALSE(screen->IsClosing());

    button->SetActive(true);
    controller->SetUnregisterOnDisable(false);
    button->SetActive(false);
    Back();
    EXPECT_TRUE(screen->IsClosing());
}

TEST_F(BackKey, OffersToQuitOnlyInTheHub)
{
    const auto modes = Spawn<GameModeManager>();
    // No mode has been chosen yet, so the key opens nothing. In MainMode it brings up an alert,
    // and quitting waits until its first button is tapped.
    Back();
    EXPECT_EQ(Windows->ActiveWindows(), 0);

    modes->CurrentModeType = GameModeManager::GameModeType::MainMode;
    Back();
    Settle();
    EXPECT_EQ(TextOf("First"), "Quit");
    Tap("First");
    Settle();
    EXPECT_TRUE(engine::IsQuitting());
}

}  // namespace

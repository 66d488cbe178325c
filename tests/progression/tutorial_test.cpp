/*
 * Runs tutorial sequences on the real hub interface and checks which one is chosen, what it locks,
 * where its bubble and finger appear and what ends it. Each test replaces the table of steps with
 * a few lines of YAML, puts up the anchors that the steps name, starts a sequence and then taps or
 * broadcasts events. The guide, the windows and the tables are shared singletons, so steps have to
 * be set before a sequence starts. Frames or seconds are run between actions because fades, layout
 * and server replies take time.
 */
#include "app/settings_manager.h"
#include "base/json_binding.h"
#include "client/data/constants/template_paths.h"
#include "client/data/model/heroes/ability.h"
#include "client/data/model/heroes/companion.h"
#include "client/data/tables/battle/ability_data.h"
#include "client/data/tables/battle/character_data.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/tutorial/ftue_component.h"
#include "progression/tutorial/ftue_manager.h"
#include "tests/support/journey_test.h"
#include "ui/battle/cards/ability_base.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/heroes/gems/gem_button_controller.h"

namespace {

struct PressCounter : Component {
    static void Describe(base::Type<PressCounter>& type)
    {
        // Registers the method under the name that a template's onClick uses, so a button written
        // in YAML can call it.
        type.Base<Component>().Method("Count", &PressCounter::Count);
    }
    void Count() { ++Taps; }

    int Taps = 0;
};

class Tutorial : public JourneyTest {
protected:
    void SetUp() override
    {
        StartInHub();
        // Clears what the hub has opened, so that no window of its own covers the test's buttons
        // or takes their taps.
        for (const UILayer layer : {UILayer::POPUP, UILayer::SCREEN, UILayer::OVERLAY})
            WindowsManager::Instance()->CloseAllWindows(layer);
    }

    static Ref<FtueManager> Guide() { return FtueManager::Instance(); }
    // Passing false leaves out sequences marked contextual_fte. A test that wants those calls the
    // manager directly with true.
    static std::string Next(const std::string& prefix) { return FtueManager::GetNextAvailableFTE(prefix, false); }
    static void Broadcast(std::string_view event) { GameEventsManager::Instance()->BroadcastMessage(event); }

    static void SetSteps(std::string_view yaml)
    {
        // Wraps the list as a table: "[{id: s, seq: 1}]" becomes "{pk: id, items: [{id: s, seq:
        // 1}]}". The whole table is replaced, so none of the game's own lessons is left in it.
        const base::Json table = base::Json::ParseYaml(fmt::format("{{pk: id, items: {}}}", yaml), "test");
        Tables()->FTE = base::FromJson<decltype(Tables()->FTE)>(table);
    }

    static Ref<FtueComponent> AddAnchor(const std::string& name, std::string_view yaml)
    {
        // The YAML is registered as content first, because Instantiate() finds a template by its
        // path. The name set afterwards is the one that Tap() and Find() use.
        engine::ContentIndex::Add("test/" + name + ".yaml", std::string(yaml));
        const Ref<SceneObject> anchor = Instantiate("test/" + name);
        anchor->SetName(name);
        WindowsManager::Instance()->AddToCanvas(anchor, UILayer::SCREEN);
        // Lets the new object start up before its component is returned, as the caller may read
        // the id that it ends up with.
        RunFrames(2);
        return anchor->GetComponent<FtueComponent>();
    }

    static Ref<FtueComponent> AddButton(const std::string& name, std::string_view id, int x)
    {
        return AddAnchor(name,
            fmt::format("{{use: ui/kit/button, rect: {{center: 80, at: [{}, 0]}}, CanvasGroup: {{}}, "
                        "FtueComponent: {{Id: {}}}}}",
                x, id));
    }
};

TEST_F(Tutorial, ChoosesTheFirstOpenSequenceAndOnePrerequisiteIsEnough)
{
    // Neither prerequisite of fte_x_late is done yet and fte_x_barred can never open. That leaves
    // the contextual hint, which counts only when asked for with true, and fte_x_first.
    SetSteps("[{id: fte_x_late, seq: 1, prereq_ids: [never, fte_x_first], event_only: true},"
             " {id: fte_x_hint, seq: 1, contextual_fte: true},"
             " {id: fte_x_first, seq: 1, event_only: true, continue_sequence: true},"
             " {id: fte_x_barred, seq: 1, prereq_ids: [never]}]");
    EXPECT_EQ(FtueManager::GetNextAvailableFTE("_x_", true), "fte_x_hint");
    EXPECT_EQ(Next("_x_"), "fte_x_first");

    FtueManager::StartFTE("fte_x_first");
    // Finishing fte_x_first meets one of the two prerequisites, which is enough, and
    // continue_sequence starts the follower without another call.
    EXPECT_TRUE(Guide()->IsFTEComplete("fte_x_late")) << "It follows by itself.";
    EXPECT_EQ(Next("_x_"), "");
}

TEST_F(Tutorial, KeepsADeckInTableOrder)
{
    const auto hero = Tables()->Characters->FindByPK("dizuzir");
    const auto cards = Tables()->Abilities;
    // Reversing the table makes its order differ from the one the deck normally has, so the two
    // comparisons below can tell them apart.
    cards->Items.Reverse();
    const auto listed = cards->Items.FindAll([&](const auto& card) { return card->Class == hero->ClassType; });
    EXPECT_NE(cards->GetCharacterAbilities(hero), listed);

    // No object carries this anchor, so the sequence cannot finish and is still under way when the
    // deck is read again.
    SetSteps("[{id: s, seq: 1, component_ids: [never]}]");
    FtueManager::StartFTE("s");
    EXPECT_EQ(cards->GetCharacterAbilities(hero), listed);
}

TEST_F(Tutorial, AStepWaitsForItsAnchorLocksAllElseAndEndsEvenIfTheCheckpointFails)
{
    // The steps ask for go_1, while the first button holds plain "go". The sequence therefore
    // starts without an anchor to point at.
    SetSteps("[{id: s, seq: 1, component_ids: [go_1], mask_bool: true, arrow_bool: true},"
             " {id: s, seq: 2, component_ids: [go_1], mask_bool: true, checkpoint: true}]");
    Server().Plan().Fail("/fte/batchUpdateFte", 400);
    AddButton("First", "go", -100);
    FtueManager::StartFTE("s");
    // While the step waits for its anchor, the rest of the screen stays usable, but popups are
    // already held back.
    EXPECT_TRUE(IsTappable("First"));
    EXPECT_FALSE(FtueManager::ShowPopups());

    // A second anchor with an id already in use gets a numbered one. That is the id the step waits
    // for, so the lock falls on the first button now.
    EXPECT_EQ(AddButton("Second", "go", 100)->Id, "go_1");
    EXPECT_FALSE(IsTappable("First"));
    Tap("Second");
    EXPECT_EQ(Guide()->CurrentFunnelId(), "s_2");
    Tap("Second");

    // The checkpoint's request is refused, and the lock has to be lifted all the same. It is
    // waited for because the reply takes time.
    WaitUntilTappable("First");
    EXPECT_FALSE(Guide()->InTutorial());
    EXPECT_TRUE(Guide()->IsFTEComplete("s"));
}

TEST_F(Tutorial, ALessonGoesOnAtOnceFromACheckpointThatTheServerAnswersLate)
{
    SetSteps("[{id: fte_x_go, seq: 1, component_ids: [go], checkpoint: true, continue_sequence: true},"
             " {id: fte_x_shown, seq: 1, prereq_ids: [fte_x_go], event_id: FTE_X_SHOWN, dialogue: Look}]");
    // Holds back the reply to the checkpoint, so that the event below reaches the guide before the
    // server does.
    Server().Plan().Stall("/fte/batchUpdateFte", 10);
    AddButton("Go", "go", 0);
    FtueManager::StartFTE(Next("_x_"));
    Tap("Go");
    // What the tap sets off comes before the server's answer.
    Broadcast("FTE_X_SHOWN");
    // The second lesson must already be listening when its event is broadcast, since the event is
    // not sent again.
    EXPECT_EQ(Guide()->CurrentFunnelId(), "fte_x_shown_1");
    EXPECT_FALSE(WindowsManager::Instance()->InTutorial());
    RunFor(1);
    EXPECT_TRUE(IsVisible("Advice"));
    EXPECT_FALSE(IsTappable("HitBoxObject")) << "The game waits for the server, as at every checkpoint.";

    // The words are up before the reply, but a tap on them counts only once it has come.
    WaitUntilTappable("HitBoxObject");
    Tap("HitBoxObject");
    EXPECT_TRUE(Guide()->IsFTEComplete("fte_x_shown"));
}

TEST_F(Tutorial, AStepTakesNoAnchorOnAClosingWindowButTheLiveOneOfThatId)
{
    // As the hub over a map still closes when the village's own opens: two windows of one template.
    SetSteps("[{id: first, seq: 1, component_ids: [go], mask_bool: true, arrow_bool: true},"
             " {id: later, seq: 1, component_ids: [go], mask_bool: true, arrow_bool: true}]");
    // The closing animation lasts a second, so a window told to close is still on screen, with its
    // anchor, when the sequence starts.
    const auto overlay = [](const std::string& name, int x) {
        return AddAnchor(name,
            fmt::format(
                "{{use: ui/kit/window, Animator: {{controller: {{Intro: {{}}, Outro: {{length: 1, then: Closed}}, "
                "Closed: {{}}}}}}, children: {{Go: {{use: ui/kit/button, rect: {{center: 80, at: [{}, 0]}}, "
                "CanvasGroup: {{}}, FtueComponent: {{Id: go}}}}}}}}",
                x));
    };
    for (const std::string sequence : {"first", "later"}) {
        // Covers both orders: the live window is there when the step looks for its anchor, or it
        // comes while the step is waiting.
        const bool liveFirst = sequence == "first";
        SCOPED_TRACE(liveFirst ? "the live one is there first" : "the step waits for it");
        overlay("Old", -100);
        Find("Old")->GetComponent<WindowController>()->Close();
        if (liveFirst)
            overlay("New", 100);
        FtueManager::StartFTE(sequence);
        // With only the closing window there, the finger must stay away, although that window's
        // button has the right id.
        EXPECT_EQ(IsVisible("FTE_finger_right"), liveFirst);
        if (!liveFirst)
            overlay("New", 100);
        EXPECT_TRUE(IsVisible("FTE_finger_right"));
        EXPECT_TRUE(IsTappable("New/Go"));
        EXPECT_FALSE(IsTappable("Old/Go"));

        Tap("New/Go");
        RunFor(1);
        EXPECT_TRUE(Guide()->IsFTEComplete(sequence));
        // Removes this round's window, so that the same names in the next round lead to that
        // round's objects.
        engine::Destroy(Find("New"));
        RunFrames(2);
    }
}

TEST_F(Tutorial, TheBubbleOverAPopupAsTallAsTheScreenLeavesItsWordsAndTabsInSight)
{
    SetSteps("[{id: s, seq: 1, component_ids: [forge_craft], dialogue: ID_FTE_FORGE_CRAFT}]");
    const Ref<SceneObject> forge
        = WindowsManager::Instance()->OpenWindow(ConstantsManager::CM::GEM_CRAFTING_TEMPLATE, UILayer::POPUP);
    // Gives the window time to settle before the bubble is placed over it.
    RunFor(1);
    FtueManager::StartFTE("s");
    RunFor(1);

    const engine::Rect bubble = engine::ScreenRectOf(Find("DialogObject"));
    for (const Ref<engine::Text>& text : forge->GetComponentsInChildren<engine::Text>()) {
        // Its words, which may span far less than its rectangle.
        const engine::Rect box = engine::ScreenRectOf(text->Object());
        // Converts text units to screen pixels. A box 200 pixels wide over an area of 100 units
        // gives 2, so a glyph 10 units in from the left lies 20 pixels in.
        const float toScreen = box.width / text->Area().width;
        const bool covered = std::ranges::any_of(text->Layout().glyphs, [&](const engine::PlacedGlyph& glyph) {
            const engine::Rect cell = text->Layout().Cell(glyph);
            const float x = box.x + (cell.x - text->Area().x) * toScreen;
            // Takes the glyph's own width but the full height of the text box, so a bubble level
            // with any part of the box counts as covering the glyph.
            return bubble.Overlaps({x, box.y, cell.width * toScreen, box.height});
        });
        EXPECT_FALSE(covered) << text->Object()->Path();
    }
    for (const Ref<UI::GemButtonController>& tab : forge->GetComponentsInChildren<UI::GemButtonController>())
        EXPECT_FALSE(bubble.Overlaps(engine::ScreenRectOf(tab->Object()))) << tab->Object()->Path();
    EXPECT_FALSE(bubble.Overlaps(engine::ScreenRectOf(Find("CraftButton"))));
}

TEST_F(Tutorial, TheBubbleMovesOffAButtonThatCreepsUnderItAFewPixelsAtATime)
{
    SetSteps("[{id: s, seq: 1, component_ids: [go], dialogue: ID_FTE_FORGE_CRAFT}]");
    AddButton("First", "go", -300);
    FtueManager::StartFTE("s");
    RunFor(1);
    const Ref<SceneObject> bubble = Find("DialogObject")->FindDescendant("Bubble");
    const auto shown = [](const engine::Rect& place) {
        return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", place.x, place.y, place.width, place.height);
    };

    // A button that comes in beside the bubble, then creeps under its middle, less at each look than a figure breathes.
    const Ref<SceneObject> creeper = AddButton("Creeper", "other", 0)->Object();
    const Ref<engine::RectTransform> place = creeper->GetComponent<engine::RectTransform>();
    // Screen pixels per canvas unit. The move below takes its distance in pixels and divides by
    // this, because anchored positions are in canvas units.
    const float toScreen = engine::ScreenRectOf(creeper).width / place->SizeDelta().x;
    const auto move = [&](Vec2 by) { place->SetAnchoredPosition(place->AnchoredPosition() + by / toScreen); };
    // Puts the button's left edge 20 pixels to the right of the bubble. With the bubble ending at
    // 500 and the button starting at 380, it moves by 140, to 520.
    move({engine::ScreenRectOf(bubble).Max().x + 20 - engine::ScreenRectOf(creeper).x, 0});
    RunFor(1);
    // Kept as the goal of the creep, because the bubble itself is expected to leave this place.
    const engine::Rect stood = engine::ScreenRectOf(bubble);
    ASSERT_FALSE(stood.Overlaps(engine::ScreenRectOf(creeper)))
        << shown(stood) << " over " << shown(engine::ScreenRectOf(creeper));
    // The bubble looks again four times a second: it may lie over the button until its next look, no longer.
    int coveredFor = 0;
    std::string longest;
    for (Vec2 left = stood.Center() - engine::ScreenRectOf(creeper).Center(); glm::length(left) > 0;) {
        // Limits the step to three pixels on each axis. With (-100, 2) left it moves (-3, 2) and
        // leaves (-97, 0). The last step takes the whole remainder, so the loop ends at exactly
        // zero.
        const Vec2 step = glm::clamp(left, Vec2(-3), Vec2(3));
        move(step);
        left -= step;
        RunFor(0.25);
        // Counts quarter seconds of cover in a row and starts again at zero once the bubble is
        // clear. One or two are allowed and a third is noted, with the first such case kept for
        // the message.
        coveredFor = engine::ScreenRectOf(bubble).Overlaps(engine::ScreenRectOf(creeper)) ? coveredFor + 1 : 0;
        if (coveredFor > 2 && longest.empty())
            longest = fmt::format("the bubble at {} over the button at {}", shown(engine::ScreenRectOf(bubble)),
                shown(engine::ScreenRectOf(creeper)));
    }
    // Shows that the button did reach the bubble's old place. Without this, the test could pass
    // with nothing ever in the way.
    EXPECT_TRUE(stood.Overlaps(engine::ScreenRectOf(creeper)));
    EXPECT_EQ(longest, "") << "where it stood at " << shown(stood);
}

TEST_F(Tutorial, TheBubbleMovesOffAButtonBesideItThatSlidesUnderItLessThanAFigureBreathes)
{
    // Both steps have the same anchor and the same words, so the bubble has no reason of its own
    // to change place between them.
    SetSteps("[{id: s, seq: 1, component_ids: [go], dialogue: ID_FTE_FORGE_CRAFT},"
             " {id: s, seq: 2, component_ids: [go], dialogue: ID_FTE_FORGE_CRAFT}]");
    AddButton("First", "go", -300);
    FtueManager::StartFTE("s");
    RunFor(1);
    const Ref<SceneObject> bubble = Find("DialogObject");
    const auto shown = [](const engine::Rect& place) {
        return fmt::format("{:.1f},{:.1f} {:.1f}x{:.1f}", place.x, place.y, place.width, place.height);
    };

    // A button a pixel left of the words, level with them, when the next step places the bubble again: it has no
    // cause to move for it.
    const engine::Rect before = engine::ScreenRectOf(bubble);
    const Ref<SceneObject> slider = AddButton("Slider", "other", 0)->Object();
    const Ref<engine::RectTransform> place = slider->GetComponent<engine::RectTransform>();
    const float toScreen = engine::ScreenRectOf(slider).width / place->SizeDelta().x;
    const auto move = [&](Vec2 by) { place->SetAnchoredPosition(place->AnchoredPosition() + by / toScreen); };
    const engine::Rect start = engine::ScreenRectOf(slider);
    // Brings the button's right edge to one pixel left of the bubble and its centre to the
    // bubble's height. With the bubble at 400 and the edge at 340, it moves 59 to the right.
    move(Vec2(before.x - 1, before.Center().y) - Vec2(start.Max().x, start.Center().y));
    RunFrames(1);
    // Ends the first step, so the bubble is placed anew with the slider already beside it.
    Tap("First");
    ASSERT_EQ(Guide()->CurrentFunnelId(), "s_2");
    RunFor(1);
    const engine::Rect stood = engine::ScreenRectOf(bubble);
    // Compares the places as text with one decimal, so tiny rounding differences do not count as a
    // move.
    ASSERT_EQ(shown(stood), shown(before)) << "beside the button at " << shown(engine::ScreenRectOf(slider));
    ASSERT_FALSE(stood.Overlaps(engine::ScreenRectOf(slider)));

    // Then it slides three pixels right, under the words' edge, and stays there: nearer than a figure breathes to
    // where it lay when the bubble was placed, yet something that the bubble did not cover then.
    move({3, 0});
    // Three pixels across a gap of one would leave two pixels covered, so by the end of this
    // second the bubble must have moved away.
    RunFor(1);
    EXPECT_FALSE(engine::ScreenRectOf(bubble).Overlaps(engine::ScreenRectOf(slider)))
        << "the bubble at " << shown(engine::ScreenRectOf(bubble)) << " over the button at "
        << shown(engine::ScreenRectOf(slider));
}

TEST_F(Tutorial, AWordThatLetsThingsOpenLetsThePressThroughToThemAndEndsWithIt)
{
    SetSteps("[{id: s, seq: 1, dialogue: Hold one, allow_popup: true}, {id: s, seq: 2, dialogue: Look}]");
    // A plain button without an FtueComponent: the guide does not know it as an anchor. Its click
    // goes to PressCounter.
    engine::ContentIndex::Add("test/Counter.yaml",
        "{use: ui/kit/button, rect: {center: 80, at: [-300, -200]}, PressCounter: {}, onClick: Count}");
    const Ref<SceneObject> counter = Instantiate("test/Counter");
    WindowsManager::Instance()->AddToCanvas(counter, UILayer::SCREEN);
    FtueManager::StartFTE("s");
    RunFor(1);

    Tap("Counter");
    // One tap has two effects: the button gets its press and the word ends.
    EXPECT_EQ(counter->GetComponent<PressCounter>()->Taps, 1);
    EXPECT_EQ(Guide()->CurrentFunnelId(), "s_2");
    // A word that lets nothing open keeps the screen to itself.
    RunFor(1);
    // The second step has no allow_popup, so the same button is now locked and only the bubble's
    // own hit box ends the step.
    EXPECT_FALSE(IsTappable("Counter"));
    Tap("HitBoxObject");
    EXPECT_TRUE(Guide()->IsFTEComplete("s"));
}

TEST_F(Tutorial, AWordOnTheChestEndsWhenTheChestOpensThoughItsBubbleMissedTheTap)
{
    SetSteps("[{id: s, seq: 1, event_id: CLICKABLE_CHEST_READY, allow_popup: true, dialogue: Tap the chest,"
             " checkpoint: true}]");
    FtueManager::StartFTE("s");
    // Opening the chest before the step's event has come must not use up the step.
    Guide()->OnChestOpened();
    EXPECT_EQ(Guide()->CurrentFunnelId(), "s_1") << "It has not spoken yet.";

    // The chest opens on any tap of the stage, also while the words still fade in and their bubble takes none, or
    // while the server is slow to answer.
    Server().Plan().Stall("*", 30, sandbox::Faults::Always);
    Broadcast(GameEventsConstants::CLICKABLE_CHEST_READY);
    // Two frames bring the words up but do not let them finish fading in, which is the moment in
    // which the bubble takes no tap.
    RunFrames(2);
    ASSERT_TRUE(IsVisible("Advice"));
    Guide()->OnChestOpened();
    // Checked with every server reply stalled: the sequence counts as complete without waiting for
    // its checkpoint.
    EXPECT_TRUE(Guide()->IsFTEComplete("s"));
    RunFor(1);
    EXPECT_FALSE(IsVisible("Advice")) << "The words stay over the chest's reveal";
}

TEST_F(Tutorial, ATapAnywhereAnswersForAnAnchorWithoutAButtonButNotWhileTheBubbleFades)
{
    SetSteps("[{id: s, seq: 1, dialogue: Hello, speaker_id: Tallow, portrait_id: tallow},"
             " {id: s, seq: 2, component_ids: [sign], arrow_bool: true}]");
    // This anchor has nothing to press, so the second step can end only by a tap on the hit box.
    AddAnchor("Sign", "{rect: {center: 80}, FtueComponent: {Id: sign}}");
    FtueManager::StartFTE("s");
    // Comes right after the start, while the bubble still fades in, and so must leave the first
    // step where it is.
    Tap("HitBoxObject");
    EXPECT_EQ(Guide()->CurrentFunnelId(), "s_1");

    // In the first round the words are up and the tap ends them. In the second they are gone, as
    // that step has none, and the same tap answers for the sign.
    for (int step = 0; step < 2; ++step) {
        RunFor(0.6);
        EXPECT_EQ(IsVisible("Advice"), step == 0);
        Tap("HitBoxObject");
    }
    EXPECT_TRUE(Guide()->IsFTEComplete("s"));
}

TEST_F(Tutorial, ADroppedSequenceStopsListeningUnlessItWaitsForAScreen)
{
    SetSteps("[{id: old, seq: 1, event_id: KNOCK, event_only: true},"
             " {id: new, seq: 1, event_id: FTE_X_ON_LOAD, event_only: true}]");
    FtueManager::StartFTE("old");
    // Moving on to another sequence drops the old one, so the knock that follows must complete
    // nothing.
    FtueManager::StartFTE(Next("new"));
    Broadcast("KNOCK");
    EXPECT_FALSE(Guide()->IsFTEComplete("old") || Guide()->IsFTEComplete("new"));

    // Finds no sequence, but asking for another one must not drop "new", because the event that it
    // waits for is the loading of a screen.
    Next("other");
    Broadcast("FTE_X_ON_LOAD");
    EXPECT_TRUE(Guide()->IsFTEComplete("new"));
}

TEST_F(Tutorial, ACardInTheBookIsShownWithTheDragFingerUntilOneIsEquipped)
{
    const auto placeCard = [](const std::string& name, const Ptr<ICard>& card) {
        engine::ContentIndex::Add("test/" + name + ".yaml",
            "{use: ui_bundle/UI/7.0_Abilities/AbilityTrayButton, Button: {}, FtueComponent: {Id: book, WorldObject: "
            "true}}");
        const Ref<SceneObject> anchor = Instantiate("test/" + name);
        anchor->SetName(name);
        // The card is set before the anchor goes on the canvas, as its key becomes part of the
        // anchor's id: "book" with dizuzir_warmwick gives book_dizuzir_warmwick, the id in the
        // steps below.
        anchor->GetComponent<AbilityBase>()->Init(card, AbilityBase::CardMode::STORE);
        WindowsManager::Instance()->AddToCanvas(anchor, UILayer::SCREEN);
        RunFrames(2);
    };
    placeCard("Spell", Ability::ValueOf(Tables()->Abilities->FindByPK("dizuzir_warmwick"), 1));
    placeCard("Friend", Companion::ValueOf(Tables()->Companions->FindByPK("comp_burr"), 1));
    SetSteps("[{id: s, seq: 1, component_ids: [book_dizuzir_warmwick]},"
             " {id: s, seq: 2, component_ids: [book_comp_burr]}]");
    FtueManager::StartFTE("s");
    RunFor(0.2);
    EXPECT_TRUE(IsVisible("TutorialFinger"));
    // An event of another kind leaves the step and its finger in place.
    Broadcast("FTE_HUB_ON_LOAD");
    EXPECT_EQ(Guide()->CurrentFunnelId(), "s_1") << "Only a card put in the tray counts.";

    Broadcast("FTE_ABILITY_EQUIPPED");
    RunFor(0.2);
    EXPECT_EQ(Guide()->CurrentFunnelId(), "s_2");
    EXPECT_FALSE(IsVisible("TutorialFinger"));
    // The finger depends on the kind of card: a companion has one of its own, and the spell's must
    // be gone by then.
    EXPECT_TRUE(IsVisible("TutorialFinger_Companion"));
    Broadcast("FTE_ABILITY_EQUIPPED");
    RunFor(0.2);
    EXPECT_TRUE(Guide()->IsFTEComplete("s"));
    // The finger has to go with the last step, not stay behind on the finished sequence.
    EXPECT_FALSE(IsVisible("TutorialFinger_Companion"));
}

}  // namespace

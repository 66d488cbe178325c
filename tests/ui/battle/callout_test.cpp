/*
 * Checks callouts, the short texts that fly up over fighters, from their wording to their place on
 * the screen. One group of tests turns the output of an effect straight into callouts and compares
 * their texts; another sends callouts to actors in a running battle and watches, frame by frame,
 * when they appear, how they move and what they cover. The fixture's helpers build the outputs and
 * describe callouts as plain strings for both. Tests that read the callouts of a running battle
 * first wait until none is showing, so that those of its start are not taken for their own.
 */
#include "base/text.h"
#include "battle/actors/ability_controller.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/outputs/output_data.h"
#include "client/data/tables/all_tables.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/art/sprite_sheet.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/text.h"
#include "platform/device/screen.h"
#include "tests/support/battle_test.h"
#include "tests/support/engine_test.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/battle/callouts/callout_controller.h"
#include "ui/battle/callouts/callout_motion.h"
#include "ui/battle/widgets/enemy_ui_controller.h"

namespace {

using GameplayCommon::PropertyTypes;
using testing::ElementsAre;
using testing::IsEmpty;
using UI::CalloutController;
using UI::CalloutInfo;
using InfoTypes = CalloutInfo::InfoTypes;

class Callouts : public BattleTest {
protected:
    /// A landed effect of a ranged card of ice and intellect.
    static Ptr<OutputData> Output(PropertyTypes type, int value, std::string family = {}, std::string attribute = "hp")
    {
        const auto output = New<OutputData>();
        // Borrows a controller from a real card, so the wording draws on that card's element and
        // range: the "[ice]" of the expected texts comes from here.
        output->Controller = Ally()->GetAbility("lion_coldcrossing")->PropertyControllers[0];
        output->Data = New<PropertyData>();
        output->Data->PropertyType = type;
        output->Data->Family = std::move(family);
        output->Data->TID = std::move(attribute);
        output->Target = Foe();
        output->SuccessfulHit = true;
        // Base and final value start out equal, so an output has no bonus, guard or critical part
        // until a test adds one.
        output->BaseOutput = output->OutputValue = value;
        return output;
    }

    /// Each callout as its kind, a "+" if it is quick, and its text with the icons by name.
    static List<std::string> Said(const Ptr<OutputData>& output)
    {
        return CalloutInfo::ConvertOutputInfoToCalloutInfo(output).Map([](const Ptr<CalloutInfo>& callout) {
            std::string text = callout->CalloutText;
            // Puts the family's name in brackets in place of each icon, so expectations stay
            // readable. A quick callout for a heal of 40 comes out as "HEAL+|40".
            for (const std::string& name : CalloutController::IconBonusIndexDict.Keys())
                text = base::Replace(text, CalloutController::GetIconByFamily(name), "[" + name + "]");
            return fmt::format("{}{}|{}", EnumName(callout->InfoType), callout->QuickCallout ? "+" : "", text);
        });
    }

    static Ptr<CalloutInfo> Callout(InfoTypes kind, std::string text, bool quick = false)
    {
        const Ptr<CalloutInfo> callout = CalloutInfo::TextToCalloutInfo(std::move(text));
        // Set after the conversion from text, so that the test's kind replaces the one that the
        // conversion chose.
        callout->InfoType = kind;
        callout->QuickCallout = quick;
        return callout;
    }

    static List<std::string> Shown()
    {
        return engine::FindComponents<CalloutController>().Map([](const auto& callout) {
            // The burst of a critical has no DynamicText, so its kind stands in for it, and a
            // critical of 150 is listed as "CRITICAL" and "150". Info is read in that case alone,
            // since the callout of a number carries none.
            return callout->DynamicText ? callout->DynamicText->PlainText() : EnumName(callout->Info->InfoType);
        });
    }

    /// Where a centred text's letters are on the screen, which may be less than its box.
    static engine::Rect Drawn(const engine::Text& text)
    {
        const engine::Rect box = engine::ScreenRectOf(text.Object());
        // Screen pixels for each unit of the text's own area; the lower limit of 1 prevents a
        // division by zero. If an area 100 wide covers 200 pixels, the scale is 2, and a text that
        // prefers 60 is 120 pixels wide and starts 40 from the left edge of its box. The size is
        // cut to the box, so the result does not reach beyond it.
        const float scale = box.width / std::max(text.Area().width, 1.0f);
        const Vec2 size = glm::min(box.Size(), Vec2(text.PreferredWidth(), text.PreferredHeight()) * scale);
        return {box.Center().x - size.x / 2, box.Center().y - size.y / 2, size.x, size.y};
    }

    void StartQuietly()
    {
        StartBattle({.Player = {"lion"}});
        RunUntil([] { return Shown().IsEmpty(); });
        RunFor(0.5);
    }
};

TEST_F(Callouts, DamageIsToldWithItsBonusesAndGuards)
{
    SetUpBattle({.Player = {"lion"}});
    const auto blow = Output(PropertyTypes::DAMAGE, -120);
    // Outputs of damage are negative and shown without their sign. The critical's 30 is added to
    // the 120, giving 150, while affinity and element stay out of the sum and get quick callouts
    // of their own.
    blow->CriticalOutput = -30;
    blow->AffinityOutput = -15;
    blow->ElementalOutput = -9;
    blow->ElementOutputType = ElementOutputTypes::WEAKNESS;
    EXPECT_THAT(
        Said(blow), ElementsAre("DAMAGE|150", "AFFINITY_DAMAGE+| +15 bonus", "ELEMENTAL_DAMAGE+|[ice][buff] +9 bonus"));
    EXPECT_EQ(CalloutInfo::ConvertOutputInfoToCalloutInfo(blow)[1]->IconString, "attack_int");

    // The same blow, now drained: the amount is the plain 120 without the critical's 30, and the
    // bonuses are no longer mentioned.
    blow->ElementOutputType = ElementOutputTypes::DRAIN;
    EXPECT_THAT(Said(blow), ElementsAre("DRAIN|[ice][absorb] Absorbed", "DRAIN+|120"));

    // Makes the card melee, so the reduction of ranged damage set next must not matter and the 40
    // stays plain damage. Once the melee reduction is set as well, the same 40 reads as warded.
    blow->Controller->Ability->AbilityRangeType = GameplayCommon::RangeTypes::MELEE;
    Foe()->RangedDamageReduction = 50;
    EXPECT_THAT(Said(Output(PropertyTypes::DAMAGE, -40)), ElementsAre("DAMAGE|40"));
    Foe()->MeleeDamageReduction = 50;
    EXPECT_THAT(Said(Output(PropertyTypes::DAMAGE, -40)), ElementsAre("NONE|[meleereduc]Warded", "NULLIFY|40"));
}

TEST_F(Callouts, AMissSaysWhy)
{
    SetUpBattle({.Player = {"lion"}});
    const auto blow = Output(PropertyTypes::DAMAGE, 0);
    const auto burn = Output(PropertyTypes::AILMENT, 0, "burn");
    // Neither lands, but the two differ: the blow says "Miss", while the ailment says nothing at
    // all.
    blow->SuccessfulHit = burn->SuccessfulHit = false;
    EXPECT_THAT(Said(blow), ElementsAre("DODGE|Miss"));
    EXPECT_THAT(Said(burn), IsEmpty());

    // Both are still marked as failed, so this shows that a known reason, a ward or a resistance,
    // takes the place of the plain miss or of the silence.
    blow->ElementOutputType = ElementOutputTypes::NULL_;
    burn->Resisted = true;
    EXPECT_THAT(Said(blow), ElementsAre("NULLIFY|[ice][nullify] Warded", "NULLIFY|0"));
    EXPECT_THAT(Said(burn), ElementsAre("RESIST|[burn] Resisted"));
}

TEST_F(Callouts, OtherEffectsAreNamedByTheirFamily)
{
    SetUpBattle({.Player = {"lion"}});
    const Ptr<FamilyData> family = Tables()->Families->FindByPK("burn");
    // Taken from the table, so the expectations follow the family's name if its text changes.
    const std::string name = family->GetLocalizedName();

    EXPECT_THAT(Said(Output(PropertyTypes::HEAL, 40, "heal")), ElementsAre("HEAL|[heal] Healed", "HEAL+|40"));
    // A change to health is told as an ailment, with its amount as a quick callout and without its
    // sign. The same change to "str" is not told.
    EXPECT_THAT(Said(Output(PropertyTypes::MODIFY, -8, "burn")), ElementsAre("AILMENT|[burn] " + name, "AILMENT+|8"));
    EXPECT_THAT(Said(Output(PropertyTypes::MODIFY, -8, "burn", "str")), IsEmpty());

    const auto debuff = Output(PropertyTypes::DEBUFF, -5, "burn", "str");
    // This is the table's own row, so each change to it affects the next conversion of the same
    // debuff. The icons go first, then the name; "hide" still yields a callout, though one with an
    // empty text.
    family->ShowModifierIcon = true;
    EXPECT_THAT(Said(debuff), ElementsAre("DEBUFF|[burn][debuff] " + name));
    family->Callout = "textonly";
    EXPECT_THAT(Said(debuff), ElementsAre("DEBUFF|" + name));
    family->Callout = "hide";
    EXPECT_THAT(Said(debuff), ElementsAre("DEBUFF|"));
}

TEST_F(Callouts, EachActorsShowInTurnAndThenGo)
{
    StartQuietly();
    const auto critical = Callout(InfoTypes::DAMAGE, "150");
    critical->CriticalHit = true;
    // The foe's three callouts arrive together but take turns, while the ally's does not wait for
    // them: each actor has a queue of its own.
    for (const auto& callout : {critical, Callout(InfoTypes::BUFF, "slow"), Callout(InfoTypes::HEAL, "quick", true)})
        Battle()->OnActorCalloutInfo(Foe(), callout);
    Battle()->OnActorCalloutInfo(Ally(), "own");

    // The waits add up. At 0.3 seconds the foe shows just its critical, as a word and a number; by
    // 0.55 "slow" has joined as the newest, and by 0.7 so has "quick". The later checks look at
    // the last entry alone, because the earlier callouts may be fading out by then.
    RunFor(0.3);
    EXPECT_THAT(Shown(), ElementsAre("CRITICAL", "150", "own"));
    RunFor(0.25);
    EXPECT_EQ(Shown().back(), "slow");
    RunFor(0.15);
    EXPECT_EQ(Shown().back(), "quick");
    RunFor(2);
    EXPECT_THAT(Shown(), IsEmpty());
}

// A critical's word looks for room where its number, and it itself, will be as they play: from the curves of their
// templates, which the animators follow.
TEST_F(Callouts, AWordLooksForRoomWhereTheTemplatesCurvesTakeItAndTheNumbers)
{
    StartQuietly();
    const auto critical = Callout(InfoTypes::DAMAGE, "150");
    critical->CriticalHit = true;
    // Damage is a critical with a burst beside its number and mana a number alone, so the
    // comparison runs with and without a word.
    for (const InfoTypes kind : {InfoTypes::DAMAGE, InfoTypes::MANA}) {
        SCOPED_TRACE(EnumName(kind));
        const auto hit = kind == InfoTypes::DAMAGE ? critical : Callout(kind, "2");
        const Ref<CalloutController> number = CalloutController::ShowCalloutInfo(hit, Foe());
        ASSERT_TRUE(number);
        // Of the two callouts only the burst carries Info, which tells it from the number. For
        // mana the list is empty and the parts about the word are skipped.
        const auto bursts = engine::FindComponents<CalloutController>().FindAll([](const auto& c) { return c->Info; });
        const Ref<CalloutController> burst = bursts.IsEmpty() ? nullptr : bursts.back();
        const Ref<SceneObject> body = number->DynamicText->Object()->Parent();
        const Ref<SceneObject> word
            = burst ? burst->Object()->GetComponentInChildren<engine::Text>()->Object() : nullptr;
        // Both motions are worked out before the animation plays, as predictions that the loop
        // then holds against the animators.
        const UI::CalloutMotion rise(number->TextAnimator, number->DynamicText->Object());
        const std::optional<UI::CalloutMotion> lands
            = burst ? std::optional(UI::CalloutMotion(burst->TextAnimator, word)) : std::nullopt;

        RunUntil([&] { return number->TextAnimator->IsInState("Play"); });
        // Where the number would stand without its rise. The first frame fixes it by taking off
        // the rise for its age, and each frame is then measured against that height.
        std::optional<float> rest;
        int frames = 0;
        while (number && number->TextAnimator->IsInState("Play")) {
            const engine::AnimatorStateInfo state = number->TextAnimator->CurrentState();
            // NormalizedTime is a share of the state's length: halfway through a state of 0.8
            // seconds, the age is 0.4 seconds.
            const float age = state.NormalizedTime * state.Length;
            EXPECT_FLOAT_EQ(rise.Life(), state.Length);
            // The number stands where its place and its rise put it, at its size.
            if (!rest)
                rest = body->LocalPosition().y - rise.OffsetAt(age).y;
            EXPECT_NEAR(body->LocalPosition().y, *rest + rise.OffsetAt(age).y, 0.01f) << age;
            EXPECT_NEAR(body->LocalScale().x, rise.ScaleAt(age), 0.0001f) << age;
            // The number and the burst run on animators of their own and need not end together, so
            // the burst is tested again in each frame before it is read.
            if (lands && burst && burst->TextAnimator->IsInState("Play")) {
                const engine::AnimatorStateInfo its = burst->TextAnimator->CurrentState();
                const float wordAge = its.NormalizedTime * its.Length;
                EXPECT_FLOAT_EQ(lands->Life(), its.Length);
                EXPECT_NEAR(word->LocalScale().x, lands->ScaleAt(wordAge), 0.0001f) << wordAge;
                // The word has to be invisible up to the moment that Shows() names and visible
                // after it.
                EXPECT_EQ(word->GetComponent<engine::CanvasGroup>()->Alpha > 0, wordAge > lands->Shows()) << wordAge;
            }
            ++frames;
            RunFrames();
        }
        // Without this, a number that vanished at once would pass with next to nothing compared.
        EXPECT_GT(frames, 20);
        EXPECT_EQ(kind == InfoTypes::DAMAGE, lands.has_value());
        // Clears the screen, so the callouts of this kind cannot be found while the next one is
        // looked at.
        RunUntil([] { return Shown().IsEmpty(); });
    }
}

using CalloutMotions = EngineTest;

TEST_F(CalloutMotions, ReadTheTracksThatTheAnimatorPlaysOnThePart)
{
    // A track may name the component that it keys by any class of it, as the animator binds it.
    const Ref<engine::Animator> animator = Spawn<engine::Animator>();
    // The word's alpha stays at 0 until 0.25 and climbs to 1 at 0.5, so it begins to show at 0.25,
    // neither at its first key nor at its last. Its scale starts at 2, and Body moves up by 30
    // over the one second that the state lasts.
    animator->SetController(engine::AnimatorController::FromJson(base::Json::ParseYaml(R"(
states:
  Play: {length: 1, Word: {Component.alpha: {0: 0, 0.25: 0, 0.5: 1}, grow: {0: 2, 1: 1}}, Body: {move.y: {0: 0, 1: 30}}}
)",
        "play.yaml")));
    // The objects bear the names used in the tracks, and Word hangs below Body, so that Body's
    // move has to be found through the parent.
    const Ref<SceneObject> body = SceneObject::Create("Body", animator->Object());
    const Ref<SceneObject> word = SceneObject::Create("Word", body);
    word->AddComponent<engine::CanvasGroup>();

    const UI::CalloutMotion motion(animator, word);
    EXPECT_FLOAT_EQ(motion.Life(), 1);
    EXPECT_FLOAT_EQ(motion.Shows(), 0.25f);
    EXPECT_FLOAT_EQ(motion.ScaleAt(0), 2);
    // Its parent's rise carries it.
    EXPECT_FLOAT_EQ(motion.OffsetAt(1).y, 30);
}

TEST_F(Callouts, OverTheDeadOnlyDamageShows)
{
    StartQuietly();
    Foe()->SetDead(true);
    Battle()->OnActorCalloutInfo(Foe(), Callout(InfoTypes::HEAL, "heal"));
    Battle()->OnActorCalloutInfo(Foe(), Callout(InfoTypes::DAMAGE, "60"));
    // No frame is run in between: the heal is dropped and, with nothing queued ahead of it, the
    // damage shows within the call.
    EXPECT_THAT(Shown(), ElementsAre("60"));
}

TEST_F(Callouts, NoneShowsOnceTheBattleNeitherRunsNorFights)
{
    StartQuietly();
    // The results alone do not stop callouts while the phase is still that of the fight. The phase
    // has to change too, so the order of these two steps is what the test is about.
    Battle()->SetBattleState(BattleStates::RESULTS);
    EXPECT_TRUE(CalloutController::ShowCalloutInfo(Callout(InfoTypes::TEXT, "late"), Foe()));
    Battle()->ChangeBattlePhase(BattlePhases::OUTRO_LOSS);
    EXPECT_FALSE(CalloutController::ShowCalloutInfo(Callout(InfoTypes::TEXT, "too late"), Foe()));
}

/// On the screens of both shapes.
class CalloutsOnScreen : public Callouts, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(CalloutsOnScreen, RiseClearOfTheNameOfTheMoveBeingPlayed)
{
    platform::Screen::SetDisplay(GetParam());
    LoadArena("Drowned_Mere_merged");
    StartBattle({.Player = {"lion"}, .Waves = {{"enemy_bellwarden", "enemy_wisp", "enemy_wisp"}}});
    RunUntil([] { return Shown().IsEmpty(); });

    // A wisp chills while everyone else is stunned: the name of its move and the word over each head show together.
    Battle()->BattleHud()->OnEnemyAbilityStarted(Foe(1)->GetInnateAbility());
    for (const auto& actor : {Ally(), Foe(0), Foe(1), Foe(2)})
        Battle()->OnActorCalloutInfo(actor, Callout(InfoTypes::AILMENT, "Stunned"));
    const Ref<SceneObject> name = SceneObject::Find("PlayerPanel/Notification");
    ASSERT_TRUE(name);
    const auto shows = [](const Ref<SceneObject>& object) {
        const Ref<engine::CanvasGroup> group = object->GetComponent<engine::CanvasGroup>();
        // A callout or a name that has faded to a tenth or less no longer counts as showing, and
        // neither does an object without a group.
        return object->IsActiveInHierarchy() && group && group->Alpha > 0.1f;
    };
    std::set<std::string> clashes;
    // Counts the callouts that were compared while the name showed. If the two did not share the
    // screen, there could be no clashes either, and the test would prove nothing.
    int seen = 0;
    bool pictured = false;
    for (const double start = engine::Time::Now(); engine::Time::Now() < start + 1.6;) {
        RunFrames();
        // One picture, from the first frame at or after 0.7 seconds.
        if (!pictured && engine::Time::Now() >= start + 0.7) {
            Snapshot(fmt::format("callouts_and_move_name_{}x{}", GetParam().x, GetParam().y));
            pictured = true;
        }
        if (!shows(name))
            continue;
        for (const auto& callout : engine::FindComponents<CalloutController>()) {
            if (!callout->DynamicText || !shows(callout->Object()))
                continue;
            ++seen;
            // Compares the whole box of the text and not just its letters, as Drawn would give
            // them, so the callout has to keep its margins clear as well.
            if (engine::ScreenRectOf(callout->DynamicText->Object()).Overlaps(engine::ScreenRectOf(name)))
                clashes.insert(callout->TargetActor ? callout->TargetActor->CharacterBase()->ID : "?");
        }
    }
    EXPECT_GT(seen, 0);
    EXPECT_THAT(clashes, IsEmpty()) << "These fighters' callouts cross the name of the move";
}

TEST_P(CalloutsOnScreen, TheNumbersOfASpecialStayClearOfTheBars)
{
    platform::Screen::SetDisplay(GetParam());
    LoadArena("Drowned_Mere_merged");
    const Ptr<BattleModeData> data
        = Lineup{.Player = {"lion"}, .Waves = {{"enemy_bellwarden", "enemy_wisp", "enemy_wisp"}}}.ToModeData();
    data->LevelID = "Drowned_Mere_merged";
    // Added before the battle is set up from this data, so that the hero has the special by the
    // time it is looked up below.
    data->QuickStartOverrideCharacter->AddSelectedCard(Tables()->Abilities->FindByPK("lion_lastferry"), 1);
    SetUpBattle(data);
    Battle()->StartBattleIntro();
    ASSERT_TRUE(AwaitPlayersTurn());
    RunUntil([] { return Shown().IsEmpty(); });

    const Ref<AbilityController> special = Ally()->GetAbility("lion_lastferry");
    ASSERT_TRUE(special);
    const Ptr<AbilityUseConfig> use = Ally()->GetAbilityConfig(special);
    // The special is played without spending mana, whatever the hero has gathered by this point.
    use->ConsumeMana = false;
    Battle()->SelectNewTarget(Foe(0), false);
    Ally()->ActivateAbility(use, special);

    const auto shows = [](const Ref<SceneObject>& object) {
        const Ref<engine::CanvasGroup> group = object->GetComponent<engine::CanvasGroup>();
        // Here an object without a group counts as showing as long as it is active, unlike in the
        // test of the move's name.
        return object->IsActiveInHierarchy() && (!group || group->Alpha > 0.1f);
    };
    std::set<std::string> clashes;
    int numbers = 0;
    std::optional<double> firstNumber;
    bool pictured = false;
    // Eight seconds are the limit; the loop ends sooner, once the hero has finished acting and no
    // callout is left. If the special did not start, that would be after one frame, and the check
    // on the count of numbers would fail.
    for (const double start = engine::Time::Now(); engine::Time::Now() < start + 8;) {
        RunFrames();
        for (const auto& callout : engine::FindComponents<CalloutController>()) {
            if (!callout->DynamicText || callout->DynamicText->PlainText().empty() || !shows(callout->Object()))
                continue;
            ++numbers;
            if (!firstNumber)
                firstNumber = engine::Time::Now();
            // Uses the letters' own rectangle, since the empty margin of a text box may lie over a
            // bar without hiding anything.
            const engine::Rect number = Drawn(*callout->DynamicText);
            for (const auto& bar : engine::FindComponents<UI::EnemyUIController>()) {
                if (!bar->BarContainer || !shows(bar->Object()) || !shows(bar->BarContainer))
                    continue;
                const engine::Rect drawn = engine::ScreenRectOf(bar->BarContainer);
                if (!number.Overlaps(drawn))
                    continue;
                // A set, so an overlap that lasts for many frames is reported once for each text
                // and bar.
                clashes.insert(fmt::format("\"{}\" over {}'s bar", callout->DynamicText->PlainText(), bar->ID()));
            }
        }
        if (!pictured && firstNumber && engine::Time::Now() >= *firstNumber + 0.3) {
            Snapshot(fmt::format("special_numbers_and_bars_{}x{}", GetParam().x, GetParam().y));
            pictured = true;
        }
        if (!Ally()->InAction() && Shown().IsEmpty())
            break;
    }
    EXPECT_GT(numbers, 0);
    EXPECT_THAT(clashes, IsEmpty());
}

/// The word of a critical's burst ("Critical!", or a graze's) lands from larger than its size under its number, in a
/// row of fighters whose bars stand at different heights, while the numbers of a blow that struck them all fly beside
/// it.
class BurstsOnScreen : public CalloutsOnScreen {
protected:
    static bool Shows(const Ref<SceneObject>& object)
    {
        const Ref<engine::CanvasGroup> group = object->GetComponent<engine::CanvasGroup>();
        return object->IsActiveInHierarchy() && (!group || group->Alpha > 0.1f);
    }

    void Clash(const std::string& what, const engine::Rect& word, const engine::Rect& other)
    {
        // emplace leaves an existing entry alone, so a clash that goes on keeps the rectangles of
        // its first frame. They read as position and size in whole pixels, such as "120,340
        // 80x30".
        _clashes.emplace(what,
            fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f} on {:.0f},{:.0f} {:.0f}x{:.0f}", word.x, word.y, word.width,
                word.height, other.x, other.y, other.width, other.height));
    }

    /// The word of a blow, as drawn, against the screen's edges, the bars and the numbers that fly, and of a fighter
    /// struck alone against the other fighters.
    void LookAtWord(const engine::Rect& drawn, const std::string& blow, const List<int>& struck,
        const List<Ref<CalloutController>>& callouts)
    {
        const engine::Rect screen{0, 0, static_cast<float>(GetParam().x), static_cast<float>(GetParam().y)};
        if (drawn.x < 0 || drawn.y < 0 || drawn.Max().x > screen.width || drawn.Max().y > screen.height)
            Clash(fmt::format("blow {}: a word off the screen", blow), drawn, screen);
        for (const auto& bar : engine::FindComponents<UI::EnemyUIController>()) {
            if (!bar->BarContainer || !Shows(bar->Object()) || !Shows(bar->BarContainer))
                continue;
            if (const engine::Rect other = engine::DrawnRectOf(bar->BarContainer); drawn.Overlaps(other))
                Clash(fmt::format("blow {}: a word over {}'s bar", blow, bar->ID()), drawn, other);
        }
        for (const auto& number : callouts) {
            // Passes over bursts, which have no DynamicText, so a word is not compared with itself
            // or with another fighter's word.
            if (!number->DynamicText || number->DynamicText->PlainText().empty() || !Shows(number->Object()))
                continue;
            if (const engine::Rect other = Drawn(*number->DynamicText); drawn.Overlaps(other))
                Clash(fmt::format("blow {}: a word over {}'s number", blow,
                          number->TargetActor ? number->TargetActor->CharacterBase()->ID : "?"),
                    drawn, other);
        }
        // Of a fighter struck alone, the word reads as the fighter's that it lies over most: a tenth of it over
        // another is the most that the loose outlines of fighters who stand close leave.
        const auto over = [&](const engine::Rect& figure) {
            // The area, in square pixels, that the word shares with a figure; 0 if they do not
            // touch.
            const engine::Rect shared = drawn.Intersection(figure);
            return shared.IsEmpty() ? 0 : shared.width * shared.height;
        };
        for (const auto& fighter : engine::FindComponents<ActorController>()) {
            if (struck.Count() != 1 || fighter == Foe(struck[0]))
                continue;
            // Both conditions have to hold. A word of 100 by 30 covers 3000 square pixels, so up
            // to 300 over another fighter is let pass; 400 is a clash, but only if the word covers
            // less than that of the fighter who was struck.
            if (const engine::Rect figure = fighter->ScreenRect();
                over(figure) > drawn.width * drawn.height / 10 && over(figure) > over(Foe(struck[0])->ScreenRect()))
                Clash(fmt::format("blow {}: a word over {}", blow, fighter->CharacterBase()->ID), drawn, figure);
        }
    }

    /// What the word lay over, with where it and that were when it first did.
    std::map<std::string, std::string> _clashes;
};

TEST_P(BurstsOnScreen, TheWordOfACriticalStaysClearOfEveryBarAndNumber)
{
    platform::Screen::SetDisplay(GetParam());
    LoadArena("Lantern_Wood_merged");
    StartBattle({.Player = {"dizuzir"}, .Waves = {{"enemy_bellwarden", "enemy_gloomhound", "enemy_snuffling"}}});
    RunUntil([] { return Shown().IsEmpty(); });

    int bursts = 0;
    // Each fighter alone, at the row's ends and between the others, then all three at once, as a blow of three does,
    // and grazed all three.
    struct Blow {
        List<int> Struck;
        bool Grazed = false;
    };
    for (const auto& [struck, grazed] : List<Blow>{{{0}}, {{1}}, {{2}}, {{0, 1, 2}}, {{0, 1, 2}, true}}) {
        // Gives names such as "0+1+2_grazed", which tell the blows apart in both the pictures and
        // the reported clashes.
        const std::string blow = fmt::format("{}{}", fmt::join(struck, "+"), grazed ? "_grazed" : "");
        for (const int foe : struck) {
            const auto hit = Callout(InfoTypes::DAMAGE, grazed ? "51" : "254");
            // Exactly one of the two flags is set, so each hit brings a burst, either the
            // critical's or the graze's, along with its number.
            hit->CriticalHit = !grazed;
            hit->Dodged = grazed;
            Battle()->OnActorCalloutInfo(Foe(foe), hit);
        }
        bool pictured = false;
        for (const double start = engine::Time::Now(); engine::Time::Now() < start + 1.3;) {
            RunFrames();
            if (!pictured && engine::Time::Now() >= start + 0.3) {
                Snapshot(fmt::format("critical_burst_{}_{}x{}", blow, GetParam().x, GetParam().y));
                pictured = true;
            }
            const auto callouts = engine::FindComponents<CalloutController>();
            for (const auto& burst : callouts) {
                // Picks out the bursts by their Info; the plain numbers are dealt with in
                // LookAtWord, which gets the whole list.
                if (!burst->Info || !Shows(burst->Object()))
                    continue;
                const Ref<engine::Text> word = burst->Object()->GetComponentInChildren<engine::Text>();
                ASSERT_TRUE(word);
                // The burst can be up while its word is still transparent, and a word that cannot
                // be seen covers nothing.
                if (!Shows(word->Object()))
                    continue;
                ++bursts;
                LookAtWord(Drawn(*word), blow, struck, callouts);
            }
        }
        // The next blow has to start on an empty screen, or its words would be held against the
        // numbers of this one.
        RunUntil([] { return Shown().IsEmpty(); });
    }
    EXPECT_GT(bursts, 0);
    EXPECT_THAT(_clashes, IsEmpty());
}

// A derived suite does not take over the sizes of its base, so this one names its own, two more
// than CalloutsOnScreen runs at.
INSTANTIATE_TEST_SUITE_P(Sizes, BurstsOnScreen,
    testing::Values(glm::ivec2(800, 600), glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2560, 1080)),
    [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_P(CalloutsOnScreen, TheWaveBannerOpensInAFlurryOfStars)
{
    platform::Screen::SetDisplay(GetParam());
    LoadArena("Lantern_Wood_merged");
    SetUpBattle({.Player = {"lion"}, .Waves = {{"enemy_snuffling"}}});
    Battle()->StartBattleIntro();
    const auto stars = [](std::string_view name) {
        int count = 0;
        if (const Ref<SceneObject> banner = SceneObject::Find("WaveStart(Clone)")) {
            for (const Ref<SceneObject>& child : banner->Children()) {
                // Adds up the live particles of the banner's direct children whose names start
                // with the given word. While there is no banner the sum is 0, so it can be polled
                // before the banner appears.
                if (const auto system = child->GetComponent<ParticleSystem>();
                    system && child->Name().starts_with(name))
                    count += system->ParticleCount();
            }
        }
        return count;
    };
    ASSERT_TRUE(RunUntil([&] { return stars("Sweep") > 0; }, 10)) << "The band catches stars as it opens";
    // Waited for after the sweep and for a much shorter time, so the flash has to come close
    // behind it.
    ASSERT_TRUE(RunUntil([&] { return stars("Glint") > 0; }, 1)) << "and the word gives off a flash of them.";
    RunFor(0.1);
    Snapshot(fmt::format("wave_banner_{}x{}", GetParam().x, GetParam().y));
    // The banner has to remove itself from the scene, not merely fade out.
    EXPECT_TRUE(RunUntil([&] { return !SceneObject::Find("WaveStart(Clone)"); }, 3));
}

INSTANTIATE_TEST_SUITE_P(Sizes, CalloutsOnScreen, testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768)),
    [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace

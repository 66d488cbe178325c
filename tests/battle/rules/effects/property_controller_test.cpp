/*
 * Checks when an effect acts: on the events that trigger it, on the outputs that came before it,
 * and what text announces it. Triggers and dependencies are written as YAML, as in card data, and
 * then driven by landing hits or posting events. Dependencies read the history that
 * `OutputManager` shares across the battle, so the test empties it wherever an earlier entry could
 * decide the answer.
 */
#include "battle/rules/gameplay_utility.h"
#include "client/data/localization/localize.h"
#include "engine/assets/content_index.h"
#include "tests/battle/rules/duel_test.h"

using testing::ElementsAre;

namespace {

class Effects : public DuelTest {
protected:
    // Listens to the carrier's own injuries alone; a hit on someone else doesn't set it off.
    const std::string WhenHurt = "[{ActorEvent: DAMAGED, CoreTypeForLocalEvents: ACTOR}]";
};

TEST_F(Effects, ApplyAndRemoveThemselvesOnTheirTriggers)
{
    const auto grit = Learn("lion_grit", "ptyp: BUFF, tid: def, base_pow: 10, dur: -1, stack: 5",
        "UseAbilityTargets: false, UseInitiatorAsTarget: true, NegateOnComplete: true, DeactivationTriggers: "
        "[{ActorEvent: HEALED, CoreTypeForLocalEvents: ACTOR}], ActivationTriggers: "
            + WhenHurt);
    // Reads the variable afresh at each call, so it follows the effect through the test.
    const auto states = [&grit] { return grit->GetVariable(ZANTHLogic::ComparisonTypes::LIST, "prev_states").L; };
    const auto strike = Learn("lion_strike");

    Land(strike, Enemy);
    EXPECT_EQ(Hero->Defense, 100);
    Land(strike, Hero);
    // Each injury adds another instance of 10, which the stack of 5 leaves room for.
    Land(strike, Hero);
    EXPECT_EQ(Hero->Defense, 120);
    // Two activations leave a single entry: a state is listed once, however often it was reached.
    EXPECT_THAT(states(), ElementsAre("activated"));

    Land(Learn("lion_heal", "ptyp: HEAL, base_pow: 5"), Hero);
    // One heal removes one instance and not the whole stack.
    EXPECT_EQ(Hero->Defense, 110);
    EXPECT_THAT(states(), ElementsAre("activated", "deactivated"));

    // From here on the effect takes its targets from the ability, and a triggering event brings
    // none, so the hit adds nothing.
    grit->UseAbilityTargets = true;
    Land(strike, Hero);
    EXPECT_EQ(Hero->Defense, 110) << "an actor's event has no targets";
}

TEST_F(Effects, OfATemplateNeverHearTheBattle)
{
    Cards.Effect("lion_idle");
    // The random target makes listening measurable, since choosing one uses up draws.
    // `ReceiveLocalEventsOnly: false` lets the effect hear any actor, so having no carrier would
    // not be enough to keep it silent.
    const auto shown = Cards.Card("lion_idle",
        "PropertyControllers: [{ID: lion_idle, UseAbilityTargets: false, TargetType: RANDOM, ActivationTriggers: "
        "[{ActorEvent: BUFF_CHECK, ReceiveLocalEventsOnly: false}]}]");
    // The template is put to use first, as its power is worked out from the effect inside it.
    ASSERT_GT(GameplayUtility::GetAbilityDefaultPowerValue(shown), 0);
    EXPECT_EQ(DrawsUsedBy([this] { Hero->PostEvent(ActorEvents::BUFF_CHECK); }), 0);

    // The hero's own copy does react to the same event, which proves that the count of 0 above was
    // no accident of the setup.
    Give(Hero, "lion_idle");
    EXPECT_GT(DrawsUsedBy([this] { Hero->PostEvent(ActorEvents::BUFF_CHECK); }), 0);
}

TEST_F(Effects, DependOnWhatWasDoneBefore)
{
    const auto burn = Learn("lion_burn", "ptyp: AILMENT, fam: test_burn, dur: 2");
    const auto strike = Learn("lion_strike");
    // Asks whether the requirements hold for the hero acting on `target`. `previous` stands for
    // outputs of the same action that have not landed yet and are therefore not in the history.
    const auto holds = [this](const std::string& yaml, const Ref<ActorController>& target,
                           const List<Ptr<OutputAction>>& previous = {}) {
        return Make<DependencyGroup>("{" + yaml + "}")->Validate(Hero, target, previous);
    };
    const std::string onBurning = "Dependencies: [{Family: test_burn}]";
    const std::string hurt
        = "{CheckPreviousOutput: false, Conditions: [{Test: PERCENTAGE hp < 1, FocusCoreType: ACTOR}]}";

    OutputManager::Instance()->ApplyPreviousHistory({});
    EXPECT_FALSE(holds(onBurning, Enemy));
    // Without a look at the history and without conditions, a dependency has nothing left to fail
    // on.
    EXPECT_TRUE(holds("Dependencies: [{CheckPreviousOutput: false}]", Enemy));
    EXPECT_TRUE(holds(onBurning, Enemy, burn->CreateOutputActionSet({Enemy}, Hero, false))) << "it is about to land";

    OutputManager::ReadyAndActivateAction(burn->ID, burn, Hero, Enemy, 0, -1, false);
    EXPECT_TRUE(holds(onBurning, Enemy));
    EXPECT_FALSE(holds(onBurning, Foe(1)));
    // The burn lies on the enemy, so from the other foe's point of view it has a different target.
    EXPECT_TRUE(holds("Dependencies: [{ID: lion_burn, SameTarget: false, NotSameTarget: true}]", Foe(1)));
    // The hero caused the burn and is also the one who asks, so the source is the same.
    EXPECT_FALSE(holds("Dependencies: [{ID: lion_burn, NotSameSource: true}]", Enemy));
    EXPECT_TRUE(holds("Dependencies: [" + hurt + "]", Enemy));
    // The enemy's wound no longer counts once the target is not what the condition looks at.
    EXPECT_FALSE(holds("TargetAsconditional: false, Dependencies: [" + hurt + "]", Enemy));

    // No effect is called `never`, so the second requirement can't be met on its own.
    const std::string anyTwo = "Dependencies: [{CheckActiveOnly: false}, {ID: never}]";
    OutputManager::ReadyAction(burn, Hero, Enemy, true);
    // The burn is now in the history twice, but as one effect it makes one match where two are
    // needed.
    EXPECT_FALSE(holds(anyTwo, Enemy)) << "one effect counts once";
    EXPECT_TRUE(holds(anyTwo + ", LogicType: OR", Enemy));
    OutputManager::ReadyAction(strike, Hero, Enemy, true);
    // Burn and strike both match the first requirement. Two matches for two requirements are
    // enough, whichever of them was matched.
    EXPECT_TRUE(holds(anyTwo, Enemy)) << "one requirement may account for two";

    OutputManager::Instance()->ApplyPreviousHistory({});
    OutputManager::ReadyAndActivateAction(burn->ID, burn, Hero, Foe(1), 0, -1, false);
    Foe(1)->PropertiesControl()->RemoveAllProperties();
    // The history still names the burn, but by default it must also be active on the target.
    EXPECT_FALSE(holds(onBurning, Foe(1))) << "it has gone out";
}

TEST_F(Effects, AreCalledOutAsTheirFamilySays)
{
    // The position in the sheet gives the sprite's index: `first` is 0 and `flame` is 1.
    engine::ContentIndex::Add("resources/Sprites/icons_callout.sheet.yaml", "{first: ui/art/disc, flame: ui/art/ring}");
    const auto burn = Learn("lion_burn", "fam: test_burn");
    const std::string name = Localize("ID_CHARACTER_LION");
    const std::pair<const char*, std::string> cases[]
        = {{"hide", ""}, {"textonly", name}, {"flame", "<sprite=\"icons_callout\" index=1> " + name}, {"unknown", ""}};
    for (const auto& [callout, text] : cases) {
        // The row is replaced while the effect lives on, so the text has to be looked up at each
        // call.
        SetRow("families", fmt::format("{{id: test_burn, fid: ID_CHARACTER_LION, callout: {}}}", callout));
        EXPECT_EQ(burn->GetCalloutText(), text) << callout;
    }
}

}  // namespace

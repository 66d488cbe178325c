/*
 * Checks which battle events fire a trigger and how thresholds and limits hold it back. Listen
 * builds a trigger from YAML and binds it to the listener, the hero's slash and the hero. The Post
 * overloads then send an event through the battle manager and report whether the current trigger
 * answered, and Hits strings such answers into a pattern of x and dots. A trigger keeps its counts
 * between posts, so the order of posts within a test matters until the next Listen.
 */
#include "battle/rules/logic/trigger.h"

#include "battle/flow/battle_manager.h"
#include "tests/battle/rules/logic/test_node.h"
#include "tests/support/gamedata_test.h"

using namespace ZANTHLogic;
using Categories = BattleManagerEventCategories;

namespace {

// Keeps the payloads it is handed, so that Post can look up which trigger sent them.
struct Owner : base::Object, ITriggerListener {
    void OnTriggered(const Ptr<TriggerPayload>& payload) override { Heard.Add(payload); }

    List<Ptr<TriggerPayload>> Heard;
};

class Triggers : public EngineTest, protected TestTree {
protected:
    /// Puts a trigger of the hero's slash in place of the last one.
    void Listen(const std::string& yaml)
    {
        Current = GamedataTest::Make<Trigger>("{" + yaml + "}");
        // Slash is the trigger's source and Hero its owner; the scopes in the tests below are
        // measured from these two.
        Current->Init(&Listener, &Slash, &Hero);
    }

    /// Whether the event fires the trigger.
    bool Post(const BattleManagerEventArgs& args)
    {
        Listener.Heard.Clear();
        Battle->Post(New<BattleManagerEventArgs>(args));
        // Only payloads of the current trigger count, so one that an earlier Listen set up cannot
        // make a post look successful.
        const bool fired
            = Listener.Heard.Any([this](const auto& payload) { return payload->TriggerSource == Current; });
        Listener.Heard.Clear();
        return fired;
    }

    bool Post(TestNode& ability, AbilityEvents event = AbilityEvents::HIT)
    {
        return Post({.BattleManagerEventCategory = Categories::ABILITY, .Initiator = &ability, .AbilityEvent = event});
    }

    bool Post(TestNode& actor, ActorEvents event, ActionPhases phase = ActionPhases::WAIT)
    {
        // The phase travels in the separate argument object, not in the event itself; it matters
        // for PHASE_CHANGE.
        const auto args = New<ActorEventArgs>(event);
        args->Phase = phase;
        return Post(
            {.BattleManagerEventCategory = Categories::ACTOR, .Args = args, .Initiator = &actor, .ActorEvent = event});
    }

    /// An x for each of the slash's hits that fires the trigger.
    std::string Hits(int count)
    {
        std::string pattern;
        for (int hit = 0; hit < count; ++hit)
            pattern += Post(Slash) ? 'x' : '.';
        return pattern;
    }

    const std::string OnHit = "EventCategory: ABILITY, AbilityEvent: HIT";
    // Built from OnHit, which must therefore be declared before it.
    const std::string OnAnyHit = OnHit + ", ReceiveLocalEventsOnly: false";
    Ref<BattleManager> Battle = Spawn<BattleManager>();
    Owner Listener;
    Ptr<Trigger> Current;
};

TEST_F(Triggers, FireOnceForTheirOwnEventUntilUndone)
{
    Listen(OnHit);
    // Listen has already called Init. The second call must not register the trigger twice, which
    // the activation count of 1 below confirms.
    Current->Init(&Listener, &Slash, &Hero);
    EXPECT_EQ(Current->DisplayName(), "On ABILITY HIT");
    EXPECT_FALSE(Post(Slash, AbilityEvents::ACTIVATE));
    // The ability event matches, but the category does not, so the trigger stays silent.
    EXPECT_FALSE(
        Post({.BattleManagerEventCategory = Categories::UI, .Initiator = &Slash, .AbilityEvent = AbilityEvents::HIT}));
    EXPECT_FALSE(Post(Bleed)) << "an ability event needs an ability";
    EXPECT_TRUE(Post(Slash));
    EXPECT_EQ(Current->ActivationCount(), 1);

    Current->Unitialize(&Listener);
    EXPECT_FALSE(Post(Slash));
}

TEST_F(Triggers, KeepToTheirScope)
{
    // The three marks stand for Slash, Guard and Bite. By default only the trigger's own ability
    // is local; with ACTOR, the hero's other ability Guard is local too. ReceiveGlobalEventsOnly
    // turns this round: ".xx" leaves out Slash, and with ACTOR "..x" leaves out both abilities of
    // the hero.
    const std::pair<std::string, const char*> cases[] = {
        {OnHit, "x.."},
        {OnHit + ", CoreTypeForLocalEvents: ACTOR", "xx."},
        {OnAnyHit, "xxx"},
        {OnAnyHit + ", ReceiveGlobalEventsOnly: true", ".xx"},
        {OnAnyHit + ", ReceiveGlobalEventsOnly: true, CoreTypeForGlobalEvents: ACTOR", "..x"},
        {OnAnyHit + ", ReceiveGlobalEventsOnly: true, CoreTypeForGlobalEvents: PROPERTY", "..."},
    };
    for (const auto& [yaml, expected] : cases) {
        Listen(yaml);
        std::string fired;
        for (TestNode* ability : {&Slash, &Guard, &Bite})
            fired += Post(*ability) ? 'x' : '.';
        EXPECT_EQ(fired, expected) << yaml;
    }

    Listen("EventCategory: PROPERTY, PropertyEvent: ACTIVATED, CoreTypeForLocalEvents: PROPERTY");
    EXPECT_TRUE(Post({.BattleManagerEventCategory = Categories::PROPERTY,
        .Initiator = &Bleed,
        .PropertyEvent = PropertyEvents::ACTIVATED}))
        << "a child is local at any level";
}

TEST_F(Triggers, CanAskToBeTheTarget)
{
    const std::string whenTargeted = ", SourceIsTargetOfConditional: true, ConditionalTargetType: ACTOR";
    // The trigger belongs to Slash, but with the type ACTOR it is the hero who has to be among the
    // initiator's targets.
    Listen(OnAnyHit + whenTargeted);
    Bite.Targets = {&Foe};
    EXPECT_FALSE(Post(Bite));
    Bite.Targets = {&Foe, &Hero};
    EXPECT_TRUE(Post(Bite));

    Listen(OnAnyHit + whenTargeted + ", SourceIsImmediateTargetOfConditional: true");
    // The hero is still in Bite's Targets here, which is not enough: the immediate variant looks
    // at LastHit.
    EXPECT_FALSE(Post(Bite));
    Bite.LastHit = {&Hero};
    EXPECT_TRUE(Post(Bite));

    const std::string onFight = "EventCategory: BATTLE, BattleManagerEvent: FIGHT, ReceiveLocalEventsOnly: false";
    const BattleManagerEventArgs fight{
        .BattleManagerEventCategory = Categories::BATTLE, .BattleManagerEvent = BattleManagerEvents::FIGHT};
    Listen(onFight);
    EXPECT_TRUE(Post(fight));
    Listen(onFight + whenTargeted);
    EXPECT_FALSE(Post(fight)) << "nobody initiates it";
}

TEST_F(Triggers, AskTheirConditionsOfTheInitiatorOrTheOwner)
{
    const std::string whenBurning = OnAnyHit + ", TriggerConditions: [{Test: BOOL burn == true, FocusCoreType: ACTOR}]";
    // Guard leads up to the burning hero and Bite to the foe, who has no burn answer. Once the
    // initiator is not used, the question goes to the owner, so even Bite's hit fires.
    Hero.Answers["burn"].B = true;
    Listen(whenBurning);
    EXPECT_TRUE(Post(Guard));
    EXPECT_FALSE(Post(Bite));
    Listen(whenBurning + ", UseInitiatorForConditions: false");
    EXPECT_TRUE(Post(Bite));
}

TEST_F(Triggers, CountUpToTheirThreshold)
{
    Listen(OnHit + ", TriggerThreshold: 3");
    // The count starts again after each activation, so hits 3 and 6 fire. Without the reset it
    // stays at the threshold, and every hit from the third on fires.
    EXPECT_EQ(Hits(7), "..x..x.");
    Listen(OnHit + ", TriggerThreshold: 3, ResetThresholdCountOnActivation: false");
    EXPECT_EQ(Hits(5), "..xxx");
}

TEST_F(Triggers, StartTheirLimitAgainAsTheirTypeSays)
{
    const std::function<void()> events[] = {
        [&] { Post(Hero, ActorEvents::PHASE_CHANGE, ActionPhases::STUN_CHECK); },
        [&] { Post(Hero, ActorEvents::PHASE_CHANGE, ActionPhases::PLAYER_ACTIONS); },
        [&] { Post(Foe, ActorEvents::PHASE_CHANGE, ActionPhases::PLAYER_ACTIONS); },
        [&] { Post(Slash, AbilityEvents::DEACTIVATED_EMPOWER); },
        [&] { Post(Guard, AbilityEvents::DEACTIVATED_EMPOWER); },
    };
    for (const auto [type, expected] :
        {std::pair{"LIFETIME", "....."}, {"TURN", ".x..."}, {"ANY_TURN", ".xx.."}, {"EMPOWERED", "...x."}}) {
        Listen(OnHit + ", LimitActivations: true, ActivationLimitingType: " + type);
        // The limit allows one activation, so the second hit is refused and the events below start
        // from a used-up limit.
        EXPECT_EQ(Hits(2), "x.");
        std::string firedAfter;
        for (const auto& event : events) {
            event();
            // One hit after each event shows whether that event restored the limit, and uses it up
            // again for the next. For ANY_TURN, ".xx.." means that the PLAYER_ACTIONS phase of
            // either actor restores it, but STUN_CHECK and the end of an empowerment do not.
            firedAfter += Hits(1);
        }
        EXPECT_EQ(firedAfter, expected) << type;
    }
}

}  // namespace

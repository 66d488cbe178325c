#include "battle/flow/ai/emote_ai_controller.h"

#include "app/modes/battle_mode.h"
#include "base/clock.h"
#include "base/json_binding.h"
#include "client/client_manager.h"
#include "client/services/pvp_service.h"
#include "tests/support/battle_test.h"
#include "tests/support/client_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EmoteEar : public Component, public IBattleManagerListener {
public:
    void OnBattleManagerEvent(const Ptr<BattleManagerEventArgs>& args) override
    {
        if (args->UIEvent == UIEvents::OPPONENT_EMOTE)
            Heard.Add(args->S);
    }

    List<std::string> Heard;
};

class EmoteAI : public ClientTest, public BattlePlay {
protected:
    /// Sets a battle up whose opponent follows only these rules, each given as YAML.
    void Follow(const List<std::string>& rules, FightType type = FightType::TYPE_PVP_ASYNC)
    {
        Tables()->PvPEmotesAIData->Items = rules.Map([](const std::string& rule) {
            return base::FromJson<Ptr<PVPEmotesAIData>>(base::Json::ParseYaml(rule, "rule"));
        });
        // A second battle manager cannot be spawned while one exists, so an earlier battle of the
        // same test is cleaned up and frames run before the next is created.
        if (Battle())
            Battle()->CleanBattleManager();
        RunFrames();
        BattleMode::CreateBattleManager();
        Battle()->Init(BattleMode::Configure(
            Lineup{.Player = {"lion", "comp_burr"}, .Waves = {{"tinman"}}, .Type = type}.ToModeData()));
        _ear = Spawn<EmoteEar>();
        Battle()->RegisterBattleEventHandler(_ear);
    }

    void SetUp() override
    {
        SignIn();
        PrepareForBattles(Host);
        Manager()->PVPService()->InitMatch("match", 1, true, false, {});
    }

    /// The emotes with which the opponent answers a miss, after so many seconds have passed.
    List<std::string> AfterMiss(const Ref<ActorController>& actor, double seconds = 3)
    {
        // The time locks go by this clock, so it moves before the event is posted. The default of
        // 3 seconds outlasts the short lock between two emotes; 1 second does not.
        base::Clock::Advance(seconds);
        actor->PostEvent(ActorEvents::ATTACK_MISSED);
        return Heard();
    }

    List<std::string> Heard() { return std::exchange(_ear->Heard, {}); }

private:
    Ref<EmoteEar> _ear;
};

std::string Rule(std::string_view emote, std::string_view more)
{
    // The keys in the merged map are defaults, and a key of the same name in the extra text
    // replaces them, as "interval: 8" does with 0. The emote serves as the rule's id and as its
    // one possible answer, which makes the outcome predictable.
    return fmt::format("{{<<: {{event: attack_missed, interval: 0, condition_targ: [any]}}, action_id: {0}, "
                       "res_emote_id: [{{k: {0}, v: 100}}], {1}}}",
        emote, more);
}

TEST_F(EmoteAI, RulesTakeTurnsWithinTheirLocksTargetsAndConditions)
{
    // The first rule compares health with a word instead of a number and must not fire. The second
    // waits until health is below 5.
    Follow({Rule("sad", "condition_typ: INT, condition_var: hp, condition_op: '>', condition_val: many"),
        Rule("angry", "condition_typ: INT, condition_var: hp, condition_op: '<', condition_val: '5'"),
        Rule("happy", "interval: 8, condition_targ: [player_comp, opponent]"), Rule("proud", "delay: [1]")});

    EXPECT_THAT(AfterMiss(Ally(1)), ElementsAre("happy"));
    EXPECT_THAT(AfterMiss(Ally(1), 1), IsEmpty()) << "the time lock";
    // Only 4 seconds have passed since the first emote, half of that rule's interval of 8.
    EXPECT_THAT(AfterMiss(Foe()), IsEmpty()) << "one rule rests, and the next has a delay";
    RunFor(1.1);
    EXPECT_THAT(Heard(), ElementsAre("proud"));

    EXPECT_THAT(AfterMiss(Ally(), 10), IsEmpty());
    RunFor(1.1);
    EXPECT_THAT(Heard(), IsEmpty()) << "one rule is not for the lead, and the other would repeat";
    // With 4 health the second rule applies at last and answers at once, having no delay.
    Ally()->DebugSetHealth(4);
    EXPECT_THAT(AfterMiss(Ally()), ElementsAre("angry"));
}

TEST_F(EmoteAI, AnEchoEndsAndOnlyALivingStandInEmotes)
{
    Follow({Rule("happy", "event: opponent_emote")});
    Battle()->OnEmoteReceived("hello");
    // The rule answers the opponent's own emotes and so feeds itself. The chain has to stop: the
    // emote received and eleven answers are heard.
    EXPECT_EQ(Heard().Count(), 1 + 11);

    // The match announced in the set-up still stands, so the type of the battle alone must keep
    // the opponent silent.
    Follow({Rule("happy", "delay: [0]")}, FightType::TYPE_NORMAL);
    EXPECT_THAT(AfterMiss(Ally()), IsEmpty()) << "in a campaign battle after an asynchronous match";

    Follow({Rule("happy", "delay: [0]")});
    EXPECT_THAT(AfterMiss(Ally()), ElementsAre("happy"));
    Manager()->PVPService()->InitMatch("live", 1, false, false, {});
    EXPECT_THAT(AfterMiss(Ally()), IsEmpty());

    Manager()->PVPService()->InitMatch("match", 1, true, false, {});
    // Removed at once, because no frame runs between this line and the next miss.
    DestroyImmediate(Foe()->EmoteAI());
    EXPECT_THAT(AfterMiss(Ally()), IsEmpty());
}

}  // namespace

/*
 * Starts and stops effects through ECFXController nodes and through an ECActionSet, then compares
 * the names of the effects left in the scene. The fixture registers a few short effects that keep
 * looping and an actor whose figure influences which variant of an effect is chosen. Nodes are
 * activated and deactivated directly, while the action set waits for a battle and for broadcasts.
 * Playing lets frames run before it looks, so calling it also moves time on.
 */
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/triggered/ecfx_controller.h"
#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "fx/actor/actor_animation_control.h"
#include "fx/triggered/ec_action_set.h"
#include "tests/support/effect_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TriggeredEffectsTest : public EffectTest {
protected:
    TriggeredEffectsTest()
    {
        // Just `b` has a variant for the actor's figure, so the tests meet both ec_b_tinman and
        // the fallback to a default.
        for (const char* id : {"ec_a_default", "ec_b_default", "ec_b_tinman", "ec_c_default"})
            AddEffect(std::string("EC/") + id, "FX: {length: 0.5}");
        actor->ActorAnimControl = Instantiate<ActorAnimationControl>("characters_bundle/chr_tinman");
    }

    // Each link becomes two entries: one starts the other node when this one is activated, the
    // second stops it on deactivation. The copy is taken before the flags are set, so neither
    // entry carries the other's flags.
    static Ptr<ECFXController> Node(std::string id, bool persistent, List<std::string> links = {})
    {
        const Ptr<ECFXController> node = New<ECFXController>();
        node->ID = std::move(id);
        node->Persistent = persistent;
        for (const std::string& other : links) {
            ECFXController::ChainInfo start;
            start.ECID = other;
            ECFXController::ChainInfo end = start;
            start.OnActivate = start.Activate = true;
            end.OnDeactivate = end.Deactivate = true;
            node->Chain.AddRange({start, end});
        }
        return node;
    }

    /// The effects that are left after those that were stopped have gone.
    static List<std::string> Playing()
    {
        RunFrames(2);
        return engine::FindComponents<FX>().Map([](const Ref<FX>& effect) { return effect->Object()->Name(); });
    }

    // Initialised before the constructor's body runs, which already gives the actor its figure.
    Ref<ActorController> actor = Spawn<ActorController>();
};

// By default a second Activate replaces the loop of the first, so one effect is left. With
// OverwritePrevious off they add up to two, and one Deactivate stops both. Uninitialize also stops
// what is playing, without a Deactivate before it.
TEST_F(TriggeredEffectsTest, ANodeKeepsItsLoopsUntilItIsDeactivatedAndMayReplaceThem)
{
    const Ptr<ECFXController> node = Node("a", true);
    node->Activate({actor, nullptr});
    node->Activate({actor});
    RunFor(2);
    EXPECT_THAT(Playing(), ElementsAre("ec_a_default"));

    node->OverwritePrevious = false;
    node->Activate({actor});
    EXPECT_EQ(Playing().Count(), 2);
    node->Deactivate({actor});
    EXPECT_THAT(Playing(), IsEmpty());

    node->Activate({actor});
    node->Uninitialize();
    EXPECT_THAT(Playing(), IsEmpty());
}

// `c` plays twice, once from `a` and once by way of `b`. The links from `a` to itself and from `b`
// back to `a` start nothing, and an unknown id is ignored. UpdateChains comes first, once the
// group is complete, because links are given as ids of other nodes.
TEST_F(TriggeredEffectsTest, LinksNeverLeadBackButMayReachANodeTwice)
{
    const ECFXController::Group nodes{
        Node("a", true, {"b", "c", "a", "unknown"}), Node("b", true, {"a", "c"}), Node("c", false)};
    ECFXController::UpdateChains(nodes);

    nodes[0]->Activate({actor});
    EXPECT_THAT(Playing(), ElementsAre("ec_a_default", "ec_b_tinman", "ec_c_default", "ec_c_default"));
    nodes[0]->Deactivate({actor});
    RunFor(1);
    EXPECT_THAT(Playing(), IsEmpty());
}

// PlayOnAwake has no effect until a BattleManager exists. `calm` matches no action. Of the two
// quake actions just the one that wants `lit` NOT_TRIGGERED plays, and `storm`, coming after
// quake, adds nothing.
TEST_F(TriggeredEffectsTest, AnArenaPlaysItsActionsWithTheBattleAndOnTheFirstBroadcastThatMatches)
{
    engine::ContentIndex::Add("brazier.yaml", R"(
ECActionSet:
  ECActions:
    - {EC: fx_bundle/EC/ec_a_default, ECTarget: ., PlayOnAwake: true, Persistent: true, UniqueID: lit, ActivationTrigger: {}}
    - {EC: fx_bundle/EC/ec_b_default, ECTarget: ., BroadcastID: quake, CleanUpOnLoad: true, HasDependency: true,
       Dependencies: [{DependencyID: lit, DependencyRequirement: NOT_TRIGGERED}]}
    - {EC: fx_bundle/EC/ec_c_default, ECTarget: ., BroadcastID: quake, HasDependency: true, Dependencies: [{DependencyID: lit}]}
    - {EC: fx_bundle/EC/ec_c_default, ECTarget: ., BroadcastID: storm}
)");
    const Ref<ECActionSet> set = Instantiate<ECActionSet>("brazier");
    EXPECT_THAT(Playing(), IsEmpty());
    const Ref<BattleManager> battle = Spawn<BattleManager>();
    EXPECT_THAT(Playing(), ElementsAre("ec_a_default"));

    for (const char* data : {"calm", "quake", "storm"})
        FXManager::Instance()->BroadMessageToAllListeners("TriggerECAction", data);
    EXPECT_THAT(Playing(), ElementsAre("ec_a_default", "ec_b_default"));
    // This action has already played on the broadcast. Activating it again must not enter the set
    // a second time in the list for the wave transition.
    set->ECActions[1]->Activate();
    EXPECT_THAT(battle->RemoveOnWaveTransition, ElementsAre(set->Object()));

    DestroyImmediate(set);
    EXPECT_THAT(ECActionSet::Pool(), IsEmpty());
}

}  // namespace

/*
 * Checks the hazards of a battle, which are rows of data that alter damage, mana, durations and
 * stats for one side or both. A test brings in a set of rows, which replaces the previous hazards,
 * and then reads their influence from a hit, from the actors or from the static functions of
 * `HazardManager`. The titles shown to the player are tested without a battle.
 */
#include "battle/rules/hazards/hazard_manager.h"

#include "battle/actors/actor_factory.h"
#include "engine/assets/content_index.h"
#include "tests/battle/rules/duel_test.h"

using GameplayCommon::HazardTypes;
using testing::ElementsAre;

namespace {

class Hazards : public DuelTest {
protected:
    /// Starts the battle's hazards anew, from rows without their ids.
    void Bring(const List<std::string>& rows)
    {
        List<std::string> ids;
        for (const std::string& columns : rows) {
            // The number goes on rising from one call to the next, so a new set never reuses the
            // id of an earlier row.
            ids.Add("test_hazard" + std::to_string(++_rowCount));
            SetRow("hazards", fmt::format("{{id: {}, {}}}", ids.back(), columns));
        }
        // As potions alone, which must act although the arena has no hazard.
        const auto manager = Spawn<HazardManager>();
        manager->Init({}, ids);
        // Changes of stats and granted abilities reach the actors in this step, not when the
        // manager is initialised.
        manager->AddPassiveAbilities(Battle()->Factory()->ActorPool());
    }

private:
    int _rowCount = 0;
};

TEST_F(Hazards, ScaleTheDamageThatTheyName)
{
    SetRow("families", "{id: test_burn, class: burn}");
    // The odd 101 makes rounding visible, and a precise hit leaves no dodge to chance.
    const auto flame
        = Learn("lion_flame", "base_pow: -101, fam: test_burn, precise: true, crit_rate: 1", "", "element: FIRE");
    const std::string noCritical = "htype: CRITICAL_CHANCE, mod: 100";
    // 150% and 50% make 75% of 101, cut to 75. A filter is matched against the attacker, except
    // for incoming damage, where the target counts. Elements must match in upper case, and a
    // family is named by its class, `burn`, not by its id. Of the two incoming rows only the first
    // applies, as both would leave 5.
    const std::pair<List<std::string>, int> cases[] = {
        {{"htype: ALL_DAMAGE, mod: 150", "htype: ALL_DAMAGE, mod: 50"}, -75},
        {{"htype: ALL_DAMAGE, mod: 200, tfilter: opponent"}, -101},
        {{"htype: CLASS_DAMAGE, tid: LION, mod: 200, tfilter: player"}, -202},
        {{"htype: ELEMENT_DAMAGE, tid: FIRE, mod: 200", "htype: FAMILY_DAMAGE, tid: burn, mod: 200"}, -404},
        {{"htype: ELEMENT_DAMAGE, tid: fire, mod: 200", "htype: CLASS_DAMAGE, tid: WIZARD, mod: 200"}, -101},
        {{"htype: AFFINITY_DAMAGE, tid: NONE, mod: 200"}, -101},
        {{"htype: INCOMING_DAMAGE, mod: 50, tfilter: opponent", "htype: INCOMING_DAMAGE, mod: 10"}, -50},
        {{"htype: CRITICAL_CHANCE, mod: 0", "htype: CRITICAL_DAMAGE, mod: 300"}, -404},
    };
    // The rows are copied, so that one more can be added to a constant case.
    for (auto [rows, damage] : cases) {
        // It goes last on purpose: the final case has a chance row of its own ahead of it, and its
        // hit comes out critical at 4 times 101.
        rows.Add(noCritical);
        Bring(rows);
        EXPECT_EQ(Aim(flame, Enemy)->OutputValue, damage) << rows[0];
    }
}

TEST_F(Hazards, RunOutWithTheTurnsOfTheirSide)
{
    // A duration of 2 is shown as 3, and a row without one as -1, which never runs out.
    Bring({"htype: FILL_MANA, mod: 4, dur: 2, tfilter: player, hpbar: potion",
        "htype: BLOCK_DAMAGE, mod: 4, hpbar: fog"});
    const auto turnsShown
        = [](const Ref<ActorController>& actor) { return HazardManager::GetActiveComsumables(actor).Values(); };
    const auto manaGain = [this] { return HazardManager::ProcessHazards(2, Hero, HazardTypes::FILL_MANA); };
    EXPECT_THAT(turnsShown(Hero), ElementsAre(3, -1));
    EXPECT_THAT(turnsShown(Enemy), ElementsAre(-1));
    // A gain of 2 passes through unchanged here, although the hazard applies to the hero.
    EXPECT_EQ(HazardManager::ProcessHazards(2, Hero, HazardTypes::BLOCK_DAMAGE), 2);

    // The potion belongs to the player's side, so the enemy's two turns don't use it up. After two
    // of the hero's turns it still turns a gain of 2 into 4, and the third ends it.
    for (const auto& actor : {Hero, Enemy, Enemy, Hero})
        HazardManager::CountHazardDurations(actor);
    EXPECT_EQ(manaGain(), 4);
    HazardManager::CountHazardDurations(Hero);
    EXPECT_EQ(manaGain(), 2);
    EXPECT_THAT(turnsShown(Hero), ElementsAre(-1));
}

TEST_F(Hazards, ADurationHazardSetsTheTurnOfExpiry)
{
    SetRow("families", "{id: test_burn, class: burn}");
    Bring({"htype: PROPERTY_DURATION, tid: burn, mod: 7"});
    Enemy->SetTurn(10);
    Land(Learn("lion_burn", "fam: test_burn, dur: 2"), Enemy);
    Land(Learn("lion_other", "dur: 2"), Enemy);
    // The hazard's 7 is taken as the turn itself, even though turn 10 has already begun; it is not
    // added to it. The other effect has no such family and keeps 10 + 2.
    EXPECT_THAT(Enemy->PropertiesControl()->GetActive().Values(), ElementsAre(7, 12));
}

TEST_F(Hazards, PassiveOnesChangeTheActorsAtTheStart)
{
    Cards.Effect("hazard_tonic", "ptyp: BUFF, tid: luck, base_pow: 9");
    Cards.Card("hazard_tonic",
        "PropertyControllers: [{ID: hazard_tonic, UseAbilityTargets: false, UseInitiatorAsTarget: true, "
        "ActivationTriggers: [{ActorEvent: BUFF_CHECK, CoreTypeForLocalEvents: ACTOR}]}]");
    // The rows act in their order: the enemy gets 100 + 20 = 120 and then half of that on top,
    // 180. The other way round it would be 170. An unknown ability id is passed over without
    // disturbing the rest.
    Bring({"htype: ADD_STAT, tid: str, mod: 20", "htype: ADDMULT_STAT, tid: str, mod: 50, tfilter: opponent",
        "htype: PROPERTY, tid: hazard_tonic, tfilter: player", "htype: PROPERTY, tid: hazard_missing"});
    EXPECT_EQ(Hero->Strength, 120);
    EXPECT_EQ(Enemy->Strength, 180);
    EXPECT_EQ(HazardManager::GetFirstHazard()->HazardData->HazardType, HazardTypes::ADD_STAT);

    // Both actors get the event, but only the player's side was given the ability that answers it.
    Hero->PostEvent(ActorEvents::BUFF_CHECK);
    Enemy->PostEvent(ActorEvents::BUFF_CHECK);
    EXPECT_EQ(Hero->Luck, 9);
    EXPECT_EQ(Enemy->Luck, 0);
}

using HazardTitles = GamedataTest;

TEST_F(HazardTitles, ShowIconValueAndDuration)
{
    engine::ContentIndex::Add(
        "resources/Sprites/icons_callout_bonus.sheet.yaml", "{str: ui/art/disc, fire: ui/art/ring}");
    // The icon positions are kept in a static table, so it is emptied to have it filled from this
    // sheet, and again at the end to keep these positions out of other tests.
    HazardManager::IconBonusIndexDict.Clear();
    SetRows("hazards",
        "[{id: heat, fid: '<icon>: <mod>% for <dur>', icon: element_fire, family: Fire, mod: -10}, {id: calm, fid: "
        "'<icon><mod>', mod: 5}]");
    // The duration in a title comes from the effect's row with the same id, not from the hazard's.
    SetRow("properties", "{id: heat, dur: 3}");

    // The unknown id yields no title, not an empty one. The flag adds the colours, red below zero
    // and green above.
    EXPECT_THAT(HazardManager::GetHazardLocalizedTitles({"heat", "unknown", "calm"}, true),
        ElementsAre(
            "<sprite=\"icons_callout_bonus\" index=1> Fire: <color=red>-10</color>% for 3", "<color=green>5</color>"));
    EXPECT_THAT(HazardManager::GetHazardLocalizedTitles({"calm"}, false), ElementsAre("5"));
    // Only the leading `element_` is dropped; the rest of the name stays whole.
    EXPECT_EQ(HazardManager::PropertyIconTemplateToCallout("element_affinity_str"), "affinity_str");
    HazardManager::IconBonusIndexDict.Clear();
}

}  // namespace

/*
 * Holds the card templates against the game data tables in both directions: an effect on a card
 * must have a row, and a row of an effect must be on a card. Further tests follow the names in
 * families, hazards and effects to their icons, and check that the content together covers the
 * kinds of rules. Cards are found through the IDs in the ability table, so that table decides
 * which templates are looked at.
 */
#include "battle/actors/ability_controller.h"
#include "battle/flow/battle_events.h"
#include "battle/rules/effects/property_controller.h"
#include "battle/rules/hazards/hazard_manager.h"
#include "battle/rules/logic/trigger.h"
#include "battle/rules/triggered/ecfx_controller.h"
#include "client/data/tables/battle/family_data.h"
#include "client/data/tables/battle/hazard_data.h"
#include "client/data/tables/battle/property_data.h"
#include "engine/assets/content.h"
#include "engine/ui/art/sprite_sheet.h"
#include "tests/support/gamedata_test.h"

#include <set>

namespace {

using engine::Content::Template;

using Cards = GamedataTest;

TEST_F(Cards, AgreeWithTheirRows)
{
    // Starts with the ID of every effect row. Each effect found on a card takes its own out, so
    // what remains at the end is on no card.
    std::set<std::string> unusedRows;
    for (const auto& row : Tables()->Properties->Items)
        unusedRows.insert(row->ID);

    for (const auto& row : Tables()->Abilities->Items) {
        SCOPED_TRACE(row->ID);
        const auto card = Template(AbilityController::TemplateId(row->ID))->GetComponent<AbilityController>();
        EXPECT_EQ(card->AbilityTargetType, row->TargetType);
        // The flag and the move have to agree both ways: a card with the flag but no move fails,
        // and so does one with a move but no flag.
        EXPECT_EQ(card->ActivateMoveAndAnim, !card->MoveId.empty());
        if (card->PrimaryTargetCount > 1)
            EXPECT_EQ(card->HitValues.Count(), card->PrimaryTargetCount)
                << "its first use would count every hit in full";

        for (const Ptr<PropertyController>& effect : card->PropertyControllers) {
            // The row is dereferenced below, so a missing one ends the whole test here. The cards
            // after it are then not looked at, nor are the unused rows.
            ASSERT_TRUE(effect->GetPropertyData()) << effect->ID << " has no row";
            // The erase returns how many IDs it removed. That is 1 the first time an effect is met
            // and 0 the second, which is how a duplicate shows up.
            EXPECT_TRUE(unusedRows.erase(effect->ID)) << effect->ID << " is on two cards, whose action ids could meet";
            // An effect needs something to set it off, either the card's move or a trigger of its
            // own.
            EXPECT_TRUE(card->ActivateMoveAndAnim || !effect->ActivationTriggers.IsEmpty())
                << effect->ID << " never lands";
            // These three settings only make sense for an effect that stays for a while. Any
            // duration but 0 counts as lasting, negative ones included.
            if (effect->Recurring || effect->NegateOnComplete || effect->DelayedActivation)
                EXPECT_NE(effect->GetPropertyData()->Duration, 0) << effect->ID << " does not last";
        }
        for (const Ptr<ECFXController>& look : card->GetAllECFX())
            EXPECT_TRUE(Template("fx_bundle/EC/ec_" + look->ID + "_default")) << look->ID;
    }
    EXPECT_THAT(unusedRows, testing::IsEmpty());
}

TEST_F(Cards, HaveTheIconsOfTheirFamiliesAndOfTheHazards)
{
    const Ptr<engine::SpriteSheet> sheet = engine::SpriteSheet::Find("icons_callout_bonus");
    // Goes by the exact name of an entry on the callout sheet, upper and lower case included.
    const auto isOnSheet = [&](const std::string& name) {
        return sheet->Entries.Any([&](const auto& entry) { return entry.Name == name; });
    };
    for (const auto& family : Tables()->Families->Items) {
        EXPECT_TRUE(Template("ui_bundle/PropertyIcons/" + family->ID)) << family->ID;
        // A family may hide its callout with the special value, which is no picture and so is not
        // looked up on the sheet.
        EXPECT_TRUE(family->Callout == PropertyController::HIDE_CALLOUT || isOnSheet(family->Callout)) << family->ID;
    }
    // A hazard's name begins with its icon drawn inline, as the callouts draw a family's.
    for (const auto& hazard : Tables()->Hazards->Items) {
        // The icon is needed in two forms: as a template of its own, and as a sheet entry under
        // the name that the hazard code derives from it.
        EXPECT_TRUE(Template("ui_bundle/PropertyIcons/" + hazard->Icon)) << hazard->ID;
        EXPECT_TRUE(isOnSheet(HazardManager::PropertyIconTemplateToCallout(hazard->Icon))) << hazard->ID;
    }
}

/// The status lists show a family's row for each effect that lasts, and for each hazard on the status bar.
TEST_F(Cards, NameOnlyFamiliesAndIconsThatExist)
{
    const auto isFamily = [](const std::string& id) { return bool(Tables()->Families->FindByPK(id)); };
    for (const auto& hazard : Tables()->Hazards->Items) {
        if (!hazard->HUDDisplay.empty())
            EXPECT_TRUE(isFamily(hazard->HUDDisplay)) << hazard->ID << " shows " << hazard->HUDDisplay;
    }
    for (const auto& effect : Tables()->Properties->Items) {
        // An empty family is accepted here, but the next check allows it only for an effect whose
        // duration is 0.
        if (!effect->Family.empty() && effect->Family != PropertyController::HIDE_CALLOUT)
            EXPECT_TRUE(isFamily(effect->Family)) << effect->ID << " is of " << effect->Family;
        if (effect->Duration != 0)
            EXPECT_FALSE(effect->Family.empty()) << effect->ID << " lasts, and the status list has no row for it";
    }
    for (const auto& family : Tables()->Families->Items) {
        for (const std::string& icon : family->Icon) {
            if (!icon.empty() && icon != PropertyController::HIDE_CALLOUT)
                EXPECT_TRUE(Template("ui_bundle/PropertyIcons/" + icon)) << family->ID << " shows " << icon;
        }
    }
}

/// The starter cards are the only content the battle rules meet in play, so between them they use every rule.
TEST_F(Cards, UseEveryKindOfEffectPatternTriggerAndHazard)
{
    using namespace GameplayCommon;
    using Categories = BattleManagerEventCategories;
    std::set<PropertyTypes> kinds;
    std::set<TargetTypes> patterns;
    std::set<Categories> categories;
    std::set<HazardTypes> hazards;
    bool hasCombo = false;
    bool hasEmpowerment = false;
    // Only the category of a trigger is kept, so one trigger of a category anywhere on the cards
    // is enough to cover it.
    const auto noteTriggers = [&](const List<Ptr<ZANTHLogic::Trigger>>& triggers) {
        for (const auto& trigger : triggers)
            categories.insert(trigger->EventCategory);
    };

    for (const auto& row : Tables()->Abilities->Items) {
        const auto card = Template(AbilityController::TemplateId(row->ID))->GetComponent<AbilityController>();
        patterns.insert(card->AbilityTargetType);
        noteTriggers(card->ActivationTriggers);
        noteTriggers(card->EmpoweredActivationTriggers);
        noteTriggers(card->EmpoweredDeactivationTriggers);
        for (const AbilityComboInfo& combo : card->Combos) {
            hasCombo = true;
            noteTriggers(combo.ActivationTriggers);
        }
        // The old value comes first, so once one card can be empowered the flag stays true.
        hasEmpowerment = hasEmpowerment || card->CanBecomeEmpowered;
        for (const SecondaryTargetsInfo& around : card->SecondaryTargets)
            patterns.insert(around.Target);
        for (const Ptr<ECFXController>& look : card->GetAllECFX()) {
            noteTriggers(look->ActivationTriggers);
            noteTriggers(look->DeactivationTriggers);
        }
        for (const Ptr<PropertyController>& effect : card->PropertyControllers) {
            // Patterns come from three places: the card's own target, its secondary targets and
            // each effect's target. One use in any of them counts.
            patterns.insert(effect->TargetType);
            noteTriggers(effect->ActivationTriggers);
            noteTriggers(effect->DeactivationTriggers);
            if (const auto data = effect->GetPropertyData())
                kinds.insert(data->PropertyType);
        }
    }
    for (const auto& hazard : Tables()->Hazards->Items)
        hazards.insert(hazard->HazardType);

    // Walks the enum itself, so a newly added kind fails here until some card uses it. The null
    // value is exempt.
    for (const PropertyTypes kind : EnumValues<PropertyTypes>())
        EXPECT_TRUE(kinds.contains(kind) || kind == PropertyTypes::NULL_) << EnumName(kind);
    for (const TargetTypes pattern : EnumValues<TargetTypes>())
        EXPECT_TRUE(patterns.contains(pattern)) << EnumName(pattern);
    // The categories are listed by hand, unlike the enums around them, so a new one is required
    // only once it is added here.
    for (const Categories category : {Categories::ACTOR, Categories::ABILITY, Categories::PROPERTY, Categories::BATTLE})
        EXPECT_TRUE(categories.contains(category)) << EnumName(category);
    for (const HazardTypes kind : EnumValues<HazardTypes>())
        EXPECT_TRUE(hazards.contains(kind) || kind == HazardTypes::NONE || kind == HazardTypes::BLOCK_DAMAGE)
            << EnumName(kind) << ", which unlike the two left out does something";
    EXPECT_TRUE(hasCombo);
    EXPECT_TRUE(hasEmpowerment);
}

}  // namespace

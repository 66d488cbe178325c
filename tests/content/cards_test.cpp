#include "battle/actors/ability_controller.h"
#include "battle/rules/effects/property_controller.h"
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
    std::set<std::string> unusedRows;
    for (const auto& row : Tables()->Properties->Items)
        unusedRows.insert(row->ID);

    for (const auto& row : Tables()->Abilities->Items) {
        SCOPED_TRACE(row->ID);
        const auto card = Template(AbilityController::TemplateId(row->ID))->GetComponent<AbilityController>();
        EXPECT_EQ(card->AbilityTargetType, row->TargetType);
        EXPECT_EQ(card->ActivateMoveAndAnim, !card->MoveId.empty());
        if (card->PrimaryTargetCount > 1)
            EXPECT_EQ(card->HitValues.Count(), card->PrimaryTargetCount)
                << "its first use would count every hit in full";

        for (const Ptr<PropertyController>& effect : card->PropertyControllers) {
            ASSERT_TRUE(effect->GetPropertyData()) << effect->ID << " has no row";
            EXPECT_TRUE(unusedRows.erase(effect->ID)) << effect->ID << " is on two cards, whose action ids could meet";
            EXPECT_TRUE(card->ActivateMoveAndAnim || !effect->ActivationTriggers.IsEmpty())
                << effect->ID << " never lands";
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
    const auto isOnSheet = [&](const std::string& name) {
        return sheet->Entries.Any([&](const auto& entry) { return entry.Name == name; });
    };
    for (const auto& family : Tables()->Families->Items) {
        EXPECT_TRUE(Template("ui_bundle/PropertyIcons/" + family->ID)) << family->ID;
        EXPECT_TRUE(family->Callout == PropertyController::HIDE_CALLOUT || isOnSheet(family->Callout)) << family->ID;
    }
    for (const auto& hazard : Tables()->Hazards->Items)
        EXPECT_TRUE(Template("ui_bundle/PropertyIcons/" + hazard->Icon)) << hazard->ID;
}

}  // namespace

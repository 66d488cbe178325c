/*
 * Shows one companion through an embedded EnemyUIController for the bar, plus a portrait, a rarity
 * gem and a skull. Init binds the actor, looks up its character and companion rows and fills in
 * the pictures; UpdateWidget then brings the state up to date and has to be called again whenever
 * that changes. Before Init has been given an actor, UpdateWidget does nothing.
 */
#include "ui/battle/battle_companion_ui_controller.h"

#include "base/log.h"
#include "base/text.h"
#include "base/type.h"
#include "battle/actors/actor_controller.h"
#include "battle/rules/utility/ability_lookups.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/tables/all_tables.h"
#include "engine/ui/image.h"
#include "ui/battle/cards/ability_rarity_gem.h"
#include "ui/battle/widgets/enemy_ui_controller.h"
#include "ui/framework/assets/ui_manager.h"

namespace CM = ConstantsManager::CM;

namespace UI {

void BattleCompanionUIController::Describe(base::Type<BattleCompanionUIController>& type)
{
    type.Base<Component>()
        .Field("UIController", &BattleCompanionUIController::UIController)
        .Field("Portrait", &BattleCompanionUIController::Portrait)
        .Field("SkullContainer", &BattleCompanionUIController::SkullContainer)
        .OptionalField("PortraitMatControl", &BattleCompanionUIController::PortraitMatControl)
        .OptionalField("RarityGem", &BattleCompanionUIController::RarityGem);
}

void BattleCompanionUIController::Init(const Ref<ActorController>& actor)
{
    if (!actor)
        return;
    _actor = actor;
    UIController->Init(actor);
    // The widget stays at its own place on the screen, so the bar must not move along with the
    // actor.
    UIController->FollowTarget = false;
    UIController->UseTargetReticle = false;

    const Ptr<CharacterData> character = GameplayUtility::GetCharacterRow(actor);
    const Ptr<CompanionData> companion = character ? Tables()->Companions->FindByPK(character->ID) : nullptr;
    // The bar and the actor are already bound here, so later calls of UpdateWidget still work; the
    // gem and portrait keep what the template gave them.
    if (!companion) {
        base::LogError("Could not find companion data for: {}", character ? character->ID : actor->ToString());
        return;
    }

    if (RarityGem)
        RarityGem->Init(companion->Rarity);
    // Icon files go without the prefix of the id: "comp_wolf" looks for the icon of "wolf". If
    // there is no such sprite, the portrait keeps its picture.
    const std::string name = base::Replace(character->ID, "comp_", "");
    if (const auto sprite
        = UIManager::LoadSprite(fmt::format("{}{}{}", CM::CHARACTER_ICONS_DIR, CM::ICON_PREFIX, name)))
        Portrait->SetSprite(sprite);
    UpdateWidget();
}

void BattleCompanionUIController::UpdateWidget()
{
    if (!_actor)
        return;
    UIController->MarkDirty();
    // Skull and gray follow the actor in both directions, so one that is no longer dead gets its
    // normal look back.
    SkullContainer->SetActive(_actor->Dead());
    if (PortraitMatControl)
        PortraitMatControl->SetDesaturation(_actor->Dead() ? 1 : 0);
}

}  // namespace UI

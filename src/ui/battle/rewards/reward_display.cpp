/*
 * Turns a reward into what the reward widgets draw: its card data, its icon, the amount the player
 * owns and a blank card object in a container. Card data comes from the player's own collection
 * first, and is made new only when the player has no such card. `CardOf` relies on its caller
 * having asked `IsCard` before.
 */
#include "ui/battle/rewards/reward_display.h"

#include "client/data/consumables.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "client/data/model/heroes/companion.h"
#include "engine/ui/rect_transform.h"
#include "progression/character_manager.h"
#include "progression/inventory_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/display/card_prefabs_helper.h"

namespace UI::RewardDisplay {

using Consumables::Types;

namespace {

Ptr<ICard> AbilityCard(const std::string& id)
{
    if (const auto owned = CharacterManager::Instance()->GetAbilityFromCharacterById(id))
        return owned;

    // The new object is only returned, not handed to the character manager, so the player does not
    // come to own it here.
    const auto ability = New<Ability>();
    ability->Id = id;
    ability->Level = 1;
    return ability;
}

Ptr<ICard> CompanionCard(const std::string& id)
{
    if (const auto owned = CharacterManager::Instance()->GetPlayerCompanionById(id))
        return owned;

    const auto companion = New<Companion>();
    companion->ID = id;
    return companion;
}

}  // namespace

bool IsCard(const IConsumable& reward)
{
    return reward.ConsumableType() == Types::Ability || reward.ConsumableType() == Types::Companion;
}

Ptr<ICard> CardOf(const IConsumable& reward)
{
    // Whatever is not an ability is looked up as a companion, so other kinds must not get this
    // far.
    return reward.ConsumableType() == Types::Ability ? AbilityCard(reward.GetID()) : CompanionCard(reward.GetID());
}

Ptr<engine::Sprite> IconOf(const IConsumable& reward)
{
    const std::string path = reward.GetIcon();
    // An empty bundle name means that the path alone does not say where the sprite lies, and the
    // loader is told so.
    const bool namesItsBundle = !AssetManager::GetBundleFromId(path).empty();
    return UIManager::LoadSprite(path, namesItsBundle);
}

int OwnedAmount(const IConsumable& reward)
{
    // Currencies are counted by type in the player's stats, all else by id in the inventory.
    if (Consumables::IsCurrency(reward.ConsumableType()))
        return CurrentPlayer::Stat()->GetCurrency(reward.ConsumableType());
    return InventoryManager::Instance()->GetQuantity(reward.GetID());
}

std::string Times(int amount)
{
    return "x" + std::to_string(amount);
}

std::string CardTemplateOf(const IConsumable& reward)
{
    return CardPrefabsHelper::GetCardPrefabPathForConsumable(reward.ConsumableType(), reward.GetID());
}

Ref<SceneObject> CreateCard(const IConsumable& reward, const Ref<SceneObject>& container)
{
    const Ref<SceneObject> card = UIManager::Create(CardTemplateOf(reward), container);
    // With a missing template the empty reference goes back to the caller, as there is nothing to
    // stretch.
    if (card)
        FillContainer(card);
    return card;
}

void FillContainer(const Ref<SceneObject>& card)
{
    const Ref<RectTransform> rect = RectTransform::Of(card);
    // Anchors in opposite corners tie the card to its container's size. The size delta is then the
    // difference from that size, so 0 fills it exactly.
    rect->SetAnchors(Vec2(0), Vec2(1));
    rect->SetSizeDelta(Vec2(0));
    rect->SetAnchoredPosition(Vec2(0));
}

}  // namespace UI::RewardDisplay

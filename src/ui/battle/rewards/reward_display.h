#pragma once

#include "client/data/i_consumable.h"
#include "client/data/model/heroes/i_card.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Sprite;
}

/// What the widgets that show rewards have in common.
namespace UI::RewardDisplay {

/// Whether it is an ability or a companion.
bool IsCard(const IConsumable& reward);
/// The player's own ability or companion, or else a new one of level 1.
Ptr<ICard> CardOf(const IConsumable& reward);
Ptr<engine::Sprite> IconOf(const IConsumable& reward);
/// How much of a currency or an item the player has now.
int OwnedAmount(const IConsumable& reward);
/// "x3".
std::string Times(int amount);

std::string CardTemplateOf(const IConsumable& reward);
/// A new card for the reward, still blank. Empty when its template is missing.
Ref<SceneObject> CreateCard(const IConsumable& reward, const Ref<SceneObject>& container);
void FillContainer(const Ref<SceneObject>& card);

}  // namespace UI::RewardDisplay

namespace RewardDisplay = UI::RewardDisplay;

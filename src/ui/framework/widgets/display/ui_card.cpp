/*
 * Describes the parts of a card's face to the type system and picks the prefab for a widget's
 * face. The pick rests on two questions: the widget's exact class decides between the card form
 * and the button form, and the card type decides between the ability and the companion version.
 * That makes four prefabs, all described by the one set of fields here.
 */
#include "ui/framework/widgets/display/ui_card.h"

#include "base/type.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/battle/cards/ability_button_battle_controller.h"
#include "ui/battle/cards/ability_button_loadout_controller.h"
#include "ui/battle/cards/ability_card_draggable_controller.h"
#include "ui/battle/cards/ability_progress_bar_controller.h"
#include "ui/battle/cards/ability_rarity_gem.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/effects/fx_ui_controller.h"

namespace UI {
namespace {

// Compares the widget's exact class with each of `Classes` and stops at the first match. The
// widget is dereferenced unchecked, so it must not be null.
template<class... Classes>
bool IsOneOf(const Ref<AbilityBase>& widget)
{
    return (widget->IsExactly<Classes>() || ...);
}

}  // namespace

void UICard::Describe(base::Type<UICard>& type)
{
    // Only `CurrentCardType` is registered as a required field. Code that fills a face must
    // therefore check each part before using it.
    type.Base<Component>()
        .OptionalField("AbilityImage", &UICard::AbilityImage)
        .OptionalField("RarityGem", &UICard::RarityGem)
        .OptionalField("ManaObj", &UICard::ManaObj)
        .OptionalField("ManaText", &UICard::ManaText)
        .OptionalField("AffinityObj", &UICard::AffinityObj)
        .OptionalField("AffinityImage", &UICard::AffinityImage)
        .OptionalField("PowerText", &UICard::PowerText)
        .OptionalField("PowerTextAnimation", &UICard::PowerTextAnimation)
        .OptionalField("GlowImage", &UICard::GlowImage)
        .OptionalField("StateAnimator", &UICard::StateAnimator)
        .OptionalField("NewLabelObj", &UICard::NewLabelObj)
        .OptionalField("StatusIconPrefab", &UICard::StatusIconPrefab)
        .OptionalField("CardNameText", &UICard::CardNameText)
        .OptionalField("LevelText", &UICard::LevelText)
        .OptionalField("CardBackground", &UICard::CardBackground)
        .OptionalField("CardRing", &UICard::CardRing)
        .OptionalField("NotFoundTxt", &UICard::NotFoundTxt)
        .OptionalField("InventoryCountObj", &UICard::InventoryCountObj)
        .OptionalField("InventoryCountTxt", &UICard::InventoryCountTxt)
        .OptionalField("HideProgressBarObj", &UICard::HideProgressBarObj)
        .OptionalField("AbilityProgressBar", &UICard::AbilityProgressBar)
        .OptionalField("EquippedContainer", &UICard::EquippedContainer)
        .OptionalField("ButtonAnimator", &UICard::ButtonAnimator)
        .OptionalField("ButtonFrame", &UICard::ButtonFrame)
        .OptionalField("GlowAnimator", &UICard::GlowAnimator)
        .OptionalField("PowerIcon", &UICard::PowerIcon)
        .OptionalField("ReplaceGlow", &UICard::ReplaceGlow)
        .OptionalField("EquipFX", &UICard::EquipFX)
        .OptionalField("InStoreBanner", &UICard::InStoreBanner)
        .Field("CurrentCardType", &UICard::CurrentCardType);
}

// A new widget class, even one derived from a class listed here, needs its own entry in one of the
// two lists before it gets a face.
Ref<SceneObject> UICard::GetCardPrefab(ICardType cardType, const Ref<AbilityBase>& abilityBase)
{
    // Any type other than `ABILITY` takes the companion version. An `AbilityCardButton` thus gets
    // "Card_Ability" for `ABILITY` and "Card_Companion" for the rest.
    const bool isAbility = cardType == ICardType::ABILITY;
    if (IsOneOf<AbilityCardView, AbilityCardButton, AbilityCardDraggableController>(abilityBase))
        return UIManager::LoadPrefab(isAbility ? "UI/7.0_Abilities/Card_Ability" : "UI/7.0_Abilities/Card_Companion");
    // The same split for the button form: an `AbilityButtonBattleController` with `ABILITY` gets
    // "Button_Ability".
    if (IsOneOf<AbilityButtonView, AbilityButtonBattleController, AbilityButtonLoadoutController>(abilityBase))
        return UIManager::LoadPrefab(
            isAbility ? "UI/7.0_Abilities/Button_Ability" : "UI/7.0_Abilities/Button_Companion");
    // Callers have to test for this before they make use of the face.
    return nullptr;
}

}  // namespace UI

/*
 * Paints a small reward cell from an ability and opens the card's popup on request. Init stores
 * the ability and its data, then passes the data to SetUpAbility, which sets the picture, frame
 * and gem. ShowCardPopup works from the stored ability, so a cell filled through SetUpAbility
 * alone opens nothing. Optional scene parts are tested before use, while the icon must be wired.
 */
#include "ui/battle/cards/ability_cell_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "core/animator_extension.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/audio/ui_audio_controller.h"
#include "ui/battle/cards/ability_rarity_gem.h"
#include "ui/battle/cards/card_art.h"
#include "ui/battle/cards/i_card_popup.h"

namespace UI {
namespace {

namespace CM = ConstantsManager::CM;

// Both animators are optional in the scene, so a missing one is skipped here instead of at each
// call.
void SetFlag(const Ref<engine::Animator>& animator, const std::string& name, bool on)
{
    if (animator)
        AnimatorExtension::SetBoolIgnore(animator, name, on);
}

}  // namespace

void AbilityCellController::Describe(base::Type<AbilityCellController>& type)
{
    type.Base<Component>()
        .OptionalField("CardAnimator", &AbilityCellController::CardAnimator)
        .OptionalField("StatusAnimator", &AbilityCellController::StatusAnimator)
        .OptionalField("RarityGem", &AbilityCellController::RarityGem)
        .Field("AbilityIcon", &AbilityCellController::AbilityIcon)
        .OptionalField("AbilityFrame", &AbilityCellController::AbilityFrame)
        .OptionalField("Quantity", &AbilityCellController::Quantity)
        .OptionalField("QuanityContainer", &AbilityCellController::QuanityContainer)
        .OptionalField("AudioController", &AbilityCellController::AudioController)
        .OptionalField("Checkmark", &AbilityCellController::Checkmark)
        .OptionalField("_specialIcon", &AbilityCellController::_specialIcon)
        .OptionalField("_specialIconAnimator", &AbilityCellController::_specialIconAnimator)
        .Method("ShowCardPopup", &AbilityCellController::ShowCardPopup);
}

void AbilityCellController::OnCreated()
{
    // An animator wired in the scene wins; the children are searched only when there is none.
    if (!CardAnimator)
        CardAnimator = GetComponentInChildren<engine::Animator>();
}

void AbilityCellController::Init(const Ptr<Ability>& ability, int quantity, bool showQuantity)
{
    // A null ability changes nothing, so a reused cell keeps the picture, count and popup of its
    // last ability.
    if (!ability)
        return;
    _ability = ability;
    _abilityData = ability->GetAbilityData();
    SetUpAbility(_abilityData);
    if (QuanityContainer)
        QuanityContainer->SetActive(showQuantity);
    if (Quantity)
        Quantity->SetText(Format("x{0}", quantity));
}

void AbilityCellController::SetUpAbility(const Ptr<::AbilityData>& abilityData)
{
    using GameplayCommon::ActivationTypes;
    // Hidden and innate abilities share the basic frame; each other activation type gets the
    // standard one. The data is read without a test, so callers must pass a non-null pointer.
    const bool isBasic = abilityData->ActivationType == ActivationTypes::HIDDEN
        || abilityData->ActivationType == ActivationTypes::INNATE;
    AbilityIcon->SetSprite(CardArt::Picture(abilityData->GetIcon()));
    if (AbilityFrame)
        AbilityFrame->SetSprite(CardArt::Named(isBasic ? "card_button_frame_basic" : CM::CARD_BUTTON_FRAME));
    if (RarityGem)
        RarityGem->Init(abilityData->Rarity);
    SetFlag(StatusAnimator, CM::BOOL_ACTIVE, true);
}

void AbilityCellController::ToggleSelected(bool selected)
{
    SetFlag(CardAnimator, CM::BOOL_SELECTED, selected);
}

void AbilityCellController::ShowCardPopup()
{
    // With no stored ability the popup is not opened at all, and the test below covers both cases.
    const Ref<ICardPopup> popup = _ability ? ICardPopup::Open(ICardType::ABILITY) : nullptr;
    if (!popup)
        return;
    // The popup may call back after the cell is gone, so the reference is tested before it is
    // used.
    const auto onUpdated = [cell = Ref<AbilityCellController>(this)](Ptr<ICard> card) {
        if (cell)
            cell->OnCardUpdated(card);
    };
    popup->Init(_ability, _previewMode, onUpdated, _previewMode ? CardMode::BATTLE : CardMode::PREVIEW);
}

void AbilityCellController::OnCardUpdated(const Ptr<ICard>&)
{
    SetFlag(CardAnimator, CM::BOOL_ACTIVE, true);
}

}  // namespace UI

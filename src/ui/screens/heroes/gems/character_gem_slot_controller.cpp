#include "ui/screens/heroes/gems/character_gem_slot_controller.h"

#include "base/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/tutorial/ftue_component.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"

namespace UI {

void CharacterGemSlotController::Describe(base::Type<CharacterGemSlotController>& type)
{
    type.Base<ScrollViewCell>()
        .Field("Button", &CharacterGemSlotController::Button)
        .Field("Available", &CharacterGemSlotController::Available)
        .Field("Locked", &CharacterGemSlotController::Locked)
        .Field("LockText", &CharacterGemSlotController::LockText)
        .OptionalField("Highlight", &CharacterGemSlotController::Highlight)
        .Field("GemIcon", &CharacterGemSlotController::GemIcon)
        .Method("OnClickGemSlot", &CharacterGemSlotController::OnClickGemSlot);
}

void CharacterGemSlotController::Init(const GemSlotConfig& config, SelectAction onSelect)
{
    _gem = config.Gem;
    _onSelect = std::move(onSelect);
    if (_gem)
        GemIcon->SetSprite(UIManager::LoadSprite(_gem->GetIcon()));
    GemIcon->Object()->SetActive(_gem != nullptr);
    Available->SetActive(!_gem && config.Unlocked);
    Locked->SetActive(!config.Unlocked);
    Button->SetState(config.Unlocked ? ButtonState::IDLE : ButtonState::DISABLED);
    LockText->SetText(config.LockText);
    LockText->Object()->SetActive(!config.LockText.empty());
    // The guide sends the player to a socket to fill: a full one would open the removal popup under its lock, and of
    // two free ones the other would take no tap under it.
    if (const auto anchor = GetComponent<FtueComponent>())
        anchor->SetEnabled(config.Guided);
}

}  // namespace UI

/*
 * Shows one skin's icon and reports a click on it, unless that skin is already in use. `Init` must
 * run before `OnSelect`, as it supplies the ID and the callback.
 */
#include "ui/screens/heroes/management/character_skin_cell_controller.h"

#include "base/type.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"
#include "ui/framework/assets/ui_manager.h"

namespace UI {

void CharacterSkinCellController::Describe(base::Type<CharacterSkinCellController>& type)
{
    type.Base<ScrollViewCell>()
        .Field("Animator", &CharacterSkinCellController::Animator)
        .Field("Icon", &CharacterSkinCellController::Icon)
        .Field("Button", &CharacterSkinCellController::Button)
        .Method("OnSelect", &CharacterSkinCellController::OnSelect);
}

void CharacterSkinCellController::Init(const std::string& skinId, bool selected, SelectAction onSelect)
{
    _skinId = skinId;
    _onSelect = std::move(onSelect);
    Icon->SetSprite(UIManager::LoadSprite("UI/CommonIcons/Skins/" + skinId));
    Animator->SetBool("Glow", selected);
    Animator->SetBool("Active", true);
}

// The animator's "Glow" flag, set in `Init`, is the only record of the selection here. Renaming
// that parameter means changing both places.
void CharacterSkinCellController::OnSelect()
{
    if (!Animator->GetBool("Glow"))
        _onSelect(_skinId);
}

}  // namespace UI

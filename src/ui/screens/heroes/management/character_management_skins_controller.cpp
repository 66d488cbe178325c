/*
 * Turns the hero's skins into a list of cells and sends the player's choice to `CharacterManager`.
 * `Show` rebuilds `_skins` from the hero's record and marks the scroll view dirty, and `SetCell`
 * then reads that list by index. A click comes back through the cell's callback to
 * `OnSkinSelected`, whose answer triggers `Refresh` and so a new list.
 */
#include "ui/screens/heroes/management/character_management_skins_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "progression/character_manager.h"
#include "ui/screens/heroes/management/character_skin_cell_controller.h"

namespace UI {

void CharacterManagementSkinsController::Describe(base::Type<CharacterManagementSkinsController>& type)
{
    type.Base<CharacterManagementTab>().Field("SkinsScrollView", &CharacterManagementSkinsController::SkinsScrollView);
}

void CharacterManagementSkinsController::OnCreated()
{
    CharacterManagementTab::OnCreated();
    SkinsScrollView->SetDelegate(this);
}

void CharacterManagementSkinsController::Show(const Ptr<Character>& hero)
{
    _skins.Clear();
    // A hero with no selected skin gets an empty list, even if `AvailableSkins` has entries.
    if (!hero->SelectedSkin.empty()) {
        for (const std::string& id : hero->AvailableSkins)
            _skins.Add({id, id == hero->SelectedSkin});
    }
    SkinsScrollView->SetDirty();
}

void CharacterManagementSkinsController::OnSkinSelected(const std::string& skinId)
{
    // The error is ignored: either way the list is rebuilt from the record, so the glow follows
    // `SelectedSkin` and not the click.
    CharacterManager::Instance()->SelectSkin(
        Hero(), skinId, WhileAlive(this, [this](Ptr<ResponseError>) { Refresh(); }));
}

std::string CharacterManagementSkinsController::GetCellPath(int)
{
    return ConstantsManager::CM::CHARACTER_SKIN_CELL_TEMPLATE;
}

void CharacterManagementSkinsController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    cell->GetComponent<CharacterSkinCellController>()->Init(
        _skins[index].SkinId, _skins[index].Selected, WhileAlive(this, [this](std::string id) { OnSkinSelected(id); }));
}

}  // namespace UI

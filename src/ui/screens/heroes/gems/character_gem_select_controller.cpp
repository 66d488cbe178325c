/*
 * Gathers the gems a player owns, narrows them to one family for the scroll view and sockets the
 * one tapped. Refresh rebuilds the owned list from the inventory, and ShowFamily derives from it
 * the shown list, which the cells read by index. A tap goes through OnGemSocketed and the fee
 * check to SocketGem, and the window closes on the answer, even if that is an error.
 */
#include "ui/screens/heroes/gems/character_gem_select_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/gamedata_manager.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "progression/character_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/heroes/gems/character_gem_select_cell_controller.h"
#include "ui/screens/heroes/gems/essence_fee.h"

#include <algorithm>

namespace UI {

namespace CM = ConstantsManager::CM;

void CharacterGemSelectController::Describe(base::Type<CharacterGemSelectController>& type)
{
    type.Base<WindowController>()
        .Field("GemTypeButtonsContainer", &CharacterGemSelectController::GemTypeButtonsContainer)
        .Field("NoGemsObject", &CharacterGemSelectController::NoGemsObject)
        .Field("SelectGemScrollView", &CharacterGemSelectController::SelectGemScrollView)
        .Method("OpenCraftGems", &CharacterGemSelectController::OpenCraftGems);
}

void CharacterGemSelectController::Init(const Ptr<Character>& hero, const Ptr<Inventory>& inventory, Action onSocketed)
{
    _hero = hero;
    _inventory = inventory;
    _onSocketed = std::move(onSocketed);
    SelectGemScrollView->SetDelegate(this);
    _familyButtons = GemButtonController::CreateAll(
        GemTypeButtonsContainer, WhileAlive(this, [this](Ptr<GemData> family) { SelectGemType(family); }), false);
    // Comes last because it marks a tab, which needs the buttons made just above.
    Refresh();
}

void CharacterGemSelectController::Refresh()
{
    _owned.Clear();
    for (const Ptr<InventoryItem>& item : _inventory->Gems) {
        // Items with no entry in the gem table are left out, so later code can use Gem unchecked.
        if (const Ptr<GemData> gem = Tables()->Gems->FindByPK(item->ID))
            _owned.Add({item, gem});
    }
    ShowFamily(FamilyToShow());
}

std::string CharacterGemSelectController::FamilyToShow() const
{
    if (FtueManager::Instance()->InTutorial())
        return Tables()->Constants->GetGemcraftingFTEGem();
    // This is still the list from before the refresh, so the family on view stays open after
    // crafting. If it was empty, the first owned gem decides.
    if (!_shown.IsEmpty())
        return _shown[0].Gem->Type;
    return _owned.IsEmpty() ? std::string() : _owned[0].Gem->Type;
}

void CharacterGemSelectController::ShowFamily(const std::string& type)
{
    _shown.Clear();
    for (const OwnedGem& owned : _owned) {
        if (owned.Gem->Type == type)
            _shown.Add(owned);
    }
    // Lowest tier first: 3, 1, 2 becomes 1, 2, 3, and equal tiers keep the inventory's order.
    std::ranges::stable_sort(_shown, {}, [](const OwnedGem& owned) { return int{owned.Gem->Tier}; });
    GemButtonController::MarkFamily(_familyButtons, type);
    // Also appears when the player has gems, but none of this family.
    NoGemsObject->SetActive(_shown.IsEmpty());
    SelectGemScrollView->SetDirty();
}

std::string CharacterGemSelectController::GetCellPath(int)
{
    return CM::CHARACTER_SELECT_GEM_CELL_TEMPLATE;
}

void CharacterGemSelectController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    cell->GetComponent<CharacterGemSelectCellController>()->Init(
        _shown[index].Item, _shown[index].Gem, WhileAlive(this, [this](Ptr<GemData> gem) { OnGemSocketed(gem); }));
}

void CharacterGemSelectController::OpenCraftGems()
{
    StartRoutine(RefreshAfter(WindowsManager::Open(CM::GEM_CRAFTING_TEMPLATE, UILayer::POPUP)));
}

// Checks once a frame until the reference to the window turns empty, then refreshes to take in new
// gems. The window comes by value because a coroutine keeps its own copy of such a parameter
// across waits. A null window skips the wait.
Routine CharacterGemSelectController::RefreshAfter(Ref<WindowController> window)
{
    while (window)
        co_await NextFrame();
    Refresh();
}

void CharacterGemSelectController::OnGemSocketed(const Ptr<GemData>& gem)
{
    // Kept here since the action given to the fee check takes no argument.
    _chosenGem = gem;
    WithEssence(gem->SocketCost, WhileAlive(this, [this] { SocketGem(); }));
}

void CharacterGemSelectController::SocketGem()
{
    CharacterManager::Instance()->SocketGem(_hero, _chosenGem->ID, BusyUntil(this, [this](Ptr<ResponseError> error) {
        if (IsAlive())
            Close();
        if (!error && _onSocketed)
            _onSocketed();
    }));
}

}  // namespace UI

/*
 * Runs the forge window: tabs choose a family, its tiers fill the list, and the chosen tier fills
 * the details, recipe and craft button. SelectGemType builds the list and passes a starting tier
 * to SelectGem, which cell taps also call. Crafting goes from OnCraftGem through the fee check to
 * CraftGem, and OnCrafted then refreshes the view for the same gem. The cells, the button and the
 * craft request all read _selectedGem.
 */
#include "ui/screens/heroes/gems/gem_craft_controller.h"

#include "app/modes/character_management_mode_config.h"
#include "app/modes/game_mode_manager.h"
#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/consumables.h"
#include "client/data/gamedata_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "progression/inventory_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/effects/fx_ui_controller.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/screens/heroes/gems/essence_fee.h"
#include "ui/screens/heroes/gems/gem_craft_recipe_controller.h"
#include "ui/screens/hub/home/destinations.h"

#include <ranges>

namespace UI {

void GemCraftController::Describe(base::Type<GemCraftController>& type)
{
    type.Base<WindowController>()
        .Field("GemTabContainer", &GemCraftController::GemTabContainer)
        .Field("GemCraftContainer", &GemCraftController::GemCraftContainer)
        .Field("SelectedGemImage", &GemCraftController::SelectedGemImage)
        .Field("SelectedGemName", &GemCraftController::SelectedGemName)
        .Field("SelectedGemStats", &GemCraftController::SelectedGemStats)
        .Field("CraftButton", &GemCraftController::CraftButton)
        .Field("CraftCost", &GemCraftController::CraftCost)
        .Field("ScrollView", &GemCraftController::ScrollView)
        .OptionalField("CalloutAnimator", &GemCraftController::CalloutAnimator)
        .OptionalField("CalloutText", &GemCraftController::CalloutText)
        .Field("RecipeScrollView", &GemCraftController::RecipeScrollView)
        .Field("FXController", &GemCraftController::FXController)
        .Method("OnCraftGem", &GemCraftController::OnCraftGem)
        .Method("OnEquipGem", &GemCraftController::OnEquipGem);
}

bool GemCraftController::IsUnlocked(const GemData& gem)
{
    return gem.RequiredLevel <= CurrentPlayer::Level();
}

std::string GemCraftController::UnlockText(const GemData& gem)
{
    return Format(Localize("ID_5_3_UNLOCK_DESCRIPTION"), int{gem.RequiredLevel});
}

void GemCraftController::OnCreated()
{
    WindowController::OnCreated();
    ScrollView->SetDelegate(this);
}

void GemCraftController::OnStarted()
{
    WindowController::OnStarted();
    _gemButtonControllers = GemButtonController::CreateAll(
        GemTabContainer, WhileAlive(this, [this](Ptr<GemData> family) { SelectGemType(family); }), true);
    FtueManager::StartNextFTE(GEM_CRAFT_FTE_PREFIX);

    // With an empty table no gem is selected, so the button that would use it is disabled.
    if (const List<Ptr<GemData>>& gems = Tables()->Gems->Items; gems.IsEmpty())
        CraftButton->SetState(ButtonState::DISABLED);
    else
        SelectGemType(gems[0]);
}

void GemCraftController::SelectGemType(const Ptr<GemData>& gemType)
{
    // A tap on the open family keeps the chosen tier and the scroll position.
    if (!_gemCraftList.IsEmpty() && _gemCraftList[0]->Type == gemType->Type)
        return;
    _gemCraftList.Clear();
    // Walks the table backwards, so tiers stored as 1, 2, 3 are listed as 3, 2, 1.
    for (const Ptr<GemData>& gem : std::views::reverse(Tables()->Gems->Items)) {
        if (gem->Type == gemType->Type)
            _gemCraftList.Add(gem);
    }

    // The tutorial starts on the last row, the family's first in the table. Otherwise it is the
    // first unlocked row from the top: with required levels 30, 20, 10, 1 down the list and a
    // player at level 15, rows 0 and 1 fail and row 2 is chosen.
    const int target = FtueManager::Instance()->InTutorial() ? _gemCraftList.Count() - 1 : PlaceOf(IsUnlocked);
    ScrollView->SetDirty();
    ScrollView->ScrollToIndex(target, false);
    GemButtonController::MarkFamily(_gemButtonControllers, gemType->Type);
    SelectGem(_gemCraftList[target]);
}

int GemCraftController::PlaceOf(const std::function<bool(const GemData&)>& test) const
{
    // Stops at the last row whether or not that passes the test, so the result is a valid index
    // for any list but an empty one.
    int place = 0;
    while (place < _gemCraftList.Count() - 1 && !test(*_gemCraftList[place]))
        ++place;
    return place;
}

void GemCraftController::SelectGem(const Ptr<GemData>& gem, const Ref<GemCraftCellController>& craftCellController)
{
    _selectedGem = gem;
    SelectedGemName->SetText(gem->GetLocalizedName());
    SelectedGemImage->SetSprite(UIManager::LoadSprite(gem->GetIcon()));
    SelectedGemStats->SetText(gem->GetLocalizedDescription());
    // The recipe must be filled before ShowCraftButton, which asks it whether the ingredients
    // suffice.
    RecipeScrollView->Init(Consumables::GetRewardConsumables(gem->RequiredItems));
    ShowCraftButton();
    // The tapped cell is passed over, as it marks itself. With no cell given the marks go, and
    // SetCell sets the right one when it fills the rows.
    for (const Ref<GemCraftCellController>& cell : _cellControllers) {
        if (cell && cell != craftCellController)
            cell->SetSelected(false);
    }
}

void GemCraftController::ShowCraftButton()
{
    // A missing level is reported before missing ingredients, and the fee shows when neither is
    // missing. A lack of essence does not disable the button, because OnCraftGem offers the
    // purchase.
    const bool unlocked = IsUnlocked(*_selectedGem);
    const bool enough = RecipeScrollView->HasEnoughRecipes();
    CraftButton->SetState(unlocked && enough ? ButtonState::IDLE : ButtonState::DISABLED);
    if (!unlocked)
        CraftCost->SetText(UnlockText(*_selectedGem));
    else if (!enough)
        CraftCost->SetText(Localize("ID_15_1_NOT_ENOUGH_GEMS"));
    else if (const int fee = _selectedGem->Upcost; fee > 0)
        CraftCost->SetText(Format(Localize("ID_BUTTON_CRAFTGEM"), fee));
    else
        CraftCost->SetText(Localize("ID_BUTTON_CRAFT"));
}

std::string GemCraftController::GetCellPath(int)
{
    return ConstantsManager::CM::GEM_CRAFT_CELL_TEMPLATE;
}

void GemCraftController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    const auto gemCell = cell->GetComponent<GemCraftCellController>();
    gemCell->Init(_gemCraftList[index], this);
    // Init has just cleared the mark, so it is set after it for the chosen gem.
    gemCell->SetSelected(_gemCraftList[index]->ID == _selectedGem->ID);
    // The same cell can be filled more than once, but must be listed once.
    _cellControllers.AddUnique(gemCell);
}

void GemCraftController::OnCraftGem()
{
    WithEssence(_selectedGem->Upcost, WhileAlive(this, [this] { CraftGem(); }));
}

void GemCraftController::CraftGem()
{
    InventoryManager::Instance()->CraftGem(_selectedGem->ID, 1, BusyUntil(this, [this](Ptr<ResponseError> error) {
        // After an error the window stays open with its selection, and one that is already gone is
        // not touched.
        if (!error && IsAlive())
            OnCrafted();
    }));
}

void GemCraftController::OnCrafted()
{
    // Selecting the same gem again recounts the ingredients just spent and updates the button.
    SelectGem(_selectedGem);
    ScrollView->SetDirty();
    ScrollView->ScrollToIndex(PlaceOf([this](const GemData& gem) { return gem.ID == _selectedGem->ID; }), true);
    ShowCalloutText(_selectedGem->GetLocalizedName());
    FXController->PlayEC();
    AudioManager::PlaySound("ui_fx_player_levelup_open");
}

void GemCraftController::ShowCalloutText(const std::string& gemName)
{
    if (!CalloutAnimator)
        return;
    if (CalloutText)
        CalloutText->SetText("+1 " + gemName);
    CalloutAnimator->SetTrigger("Play");
}

void GemCraftController::OnEquipGem()
{
    // There the gem picker lies just below, and a switch to the same mode would do nothing.
    if (GameModeManager::Instance()->CurrentModeType == GameModeType::CharacterManagementMode)
        return Close();

    const auto config = New<CharacterManagementModeConfig>();
    config->TabToOpen = CharacterManagementTabs::Gems;
    Destinations::RememberWayBack(config);
    // The window closes from SetMode's callback instead of right after the call.
    GameModeManager::Instance()->SetMode(
        GameModeType::CharacterManagementMode, config, WhileAlive(this, [this] { Close(); }));
}

}  // namespace UI

/*
 * Previews a hero's evolutions and carries out the next one. Show works out the recipe and whether
 * it can be paid, and UpdateEvo draws whichever evolution is being previewed, both here and on the
 * hero's figure. Evolving runs as a chain: the request, the figure's sequence, then a summary
 * popup, with input blocked until the sequence has ended or the request has failed. Evolutions are
 * counted from zero in the fields and from one in the texts.
 */
#include "ui/screens/heroes/management/character_management_evolve_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/battle/evolution_data.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "progression/character_manager.h"
#include "ui/battle/rewards/item_cell_widget_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/heroes/level_up/evo_up_popup_controller.h"

#include <algorithm>

namespace UI {

namespace CM = ConstantsManager::CM;

namespace {

constexpr auto SoundBank = "charactermanagement";

// The busy sign and the input block switch together, so each call with true needs one with false
// on every path that follows.
void SetBusy(base::Object* screen, bool busy)
{
    if (busy)
        ShowBusy();
    else
        HideBusy();
    WindowsManager::Instance()->ToggleInputBlock(screen, busy);
}

}  // namespace

void CharacterManagementEvolveController::Describe(base::Type<CharacterManagementEvolveController>& type)
{
    using Tab = CharacterManagementEvolveController;
    type.Base<CharacterManagementTab>()
        .Field("RecipesScrollView", &Tab::RecipesScrollView)
        .Field("EvolveButton", &Tab::EvolveButton)
        .Field("EvolveCost", &Tab::EvolveCost)
        .Field("EvoPreviewGroup", &Tab::EvoPreviewGroup)
        .Field("UnlockedEvoGroup", &Tab::UnlockedEvoGroup)
        .Field("LockedEvoGroup", &Tab::LockedEvoGroup)
        .Field("UnlockedEvoText", &Tab::UnlockedEvoText)
        .Field("LockedEvoText", &Tab::LockedEvoText)
        .Method("OnClickLeft", &Tab::OnClickLeft)
        .Method("OnClickRight", &Tab::OnClickRight)
        .Method("OnClickInfo", &Tab::OnClickInfo)
        .Method("OnClickEvolve", &Tab::OnClickEvolve);
}

void CharacterManagementEvolveController::OnCreated()
{
    CharacterManagementTab::OnCreated();
    RecipesScrollView->SetDelegate(this);
    if (const auto audio = AudioManager::Instance())
        audio->LoadAudioBank(SoundBank);
}

void CharacterManagementEvolveController::OnDestroyed()
{
    CharacterManagementTab::OnDestroyed();
    // Without the viewer there is no figure left to put back.
    if (_selectedEvo != _currentEvo && Management() && Management()->HasViewer())
        Management()->SelectCharacter(Hero());
    if (const auto audio = AudioManager::Instance())
        audio->UnloadAudioBank(SoundBank);
}

void CharacterManagementEvolveController::Show(const Ptr<Character>& hero)
{
    const Ptr<EvolutionData> evolution = hero->GetEvolutionData();
    // Each refresh drops the preview and returns to the evolution the hero really has.
    _currentEvo = _selectedEvo = evolution->Level;
    // With five evolutions the last level is 4: 4 + 1 >= 5, so next stays null and the recipe list
    // is empty.
    const bool atLast = _currentEvo + 1 >= EvolutionCount();
    const Ptr<EvolutionData> next = atLast ? nullptr : evolution->GetNextEvoData();
    const bool tooLow = next && hero->Level < next->LevelRequired;

    ListRecipes(next);
    // The emptiness check matters because all_of is true for an empty list, which would let a hero
    // at the last evolution count as ready. ListRecipes has to run first.
    _canEvolve = !tooLow && !_recipes.IsEmpty() && std::ranges::all_of(_recipes, &EvolveRecipeInfo::Complete);
    if (atLast)
        EvolveCost->SetText(Localize("ID_8_3_3_MAX_EVO_REACHED"));
    else if (tooLow)
        EvolveCost->SetText(Format(Localize("ID_8_3_3_LEVEL_REQUIRED"), int{next->LevelRequired}));
    else
        EvolveCost->SetText(Localize("ID_8_3_3_EVOLVE"));
    UpdateEvo();
}

void CharacterManagementEvolveController::ListRecipes(const Ptr<EvolutionData>& next)
{
    _recipes.Clear();
    // Marked ahead of the early return, so that reaching the last evolution also clears the old
    // recipe from view.
    RecipesScrollView->SetDirty();
    if (!next)
        return;
    for (const auto& entry : next->CharacterRequiredItems) {
        // The owned amount is not capped: 3 of 5 reads "3/5" and is incomplete, while 7 of 5 reads
        // "7/5" and is complete.
        const int owned = Management()->UserInventory()->GetItemQuantity(entry.Key);
        _recipes.Add({
            .ID = entry.Key,
            .RecipeIcon = UIManager::LoadSprite("UI/CommonIcons/Recipes/icon_" + entry.Key),
            .Progress = Format("{0}/{1}", owned, entry.GetValue()),
            .Complete = owned >= entry.GetValue(),
        });
    }
}

std::string CharacterManagementEvolveController::GetCellPath(int)
{
    return CM::ITEM_CELL_WIDGET_TEMPLATE;
}

void CharacterManagementEvolveController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    const EvolveRecipeInfo& info = _recipes[index];
    cell->GetComponent<ItemCellWidgetController>()->Init(
        info.RecipeIcon, info.ID, info.Progress, info.Complete, Consumables::Types::Recipe);
}

void CharacterManagementEvolveController::Page(int step)
{
    const int count = std::max(EvolutionCount(), 1);
    // Wraps at both ends. With five evolutions, a step of -1 from 0 gives (0 - 1 + 5) % 5 = 4, and
    // a step of 1 from 4 gives 0. Adding count keeps the remainder from going negative, and the
    // minimum of 1 avoids division by zero.
    _selectedEvo = (_selectedEvo + step + count) % count;
    UpdateEvo();
}

void CharacterManagementEvolveController::UpdateEvo()
{
    const bool reached = _selectedEvo <= _currentEvo;
    UnlockedEvoGroup->SetActive(reached);
    LockedEvoGroup->SetActive(!reached);
    (reached ? UnlockedEvoText : LockedEvoText)->SetText(Format(Localize("ID_8_3_3_EVO"), _selectedEvo + 1));
    // Evolving is offered only while the hero's present evolution is on view, so paging to another
    // disables the button even when the recipe is complete.
    EvolveButton->SetState(_canEvolve && _selectedEvo == _currentEvo ? ButtonState::IDLE : ButtonState::DISABLED);
    Management()->SelectCharacterEvo(Hero(), _selectedEvo);
    StartRoutine(GlowPreviewedPip());
}

Routine CharacterManagementEvolveController::GlowPreviewedPip()
{
    // The selection is read after the wait, so when several pages fall in one frame, each routine
    // lights the final choice. Pips without a glow child are passed over.
    co_await NextFrame();
    const List<Ref<SceneObject>> pips = EvoIconsContainer->Children();
    for (int i = 0; i < pips.Count(); ++i) {
        if (const Ref<SceneObject> glow = pips[i]->FindChild("IconUpgradeGlow"))
            glow->SetActive(i == _selectedEvo);
    }
}

void CharacterManagementEvolveController::OnClickEvolve()
{
    SetBusy(this, true);
    // The copy in the capture is made before the request goes out, so the summary can set the old
    // hero against the evolved one.
    CharacterManager::Instance()->EvolveCharacter(
        Hero(), Keep(this, [this, before = New<Character>(Hero())](Ptr<ResponseError> error) {
            if (error || !IsAlive())
                SetBusy(this, false);
            else
                PlayEvolution(before);
        }));
}

void CharacterManagementEvolveController::PlayEvolution(const Ptr<Character>& before)
{
    ShowControls(false);
    AudioManager::PlaySound("charactermanagement_evolve");
    Management()->EvolveCharacter(Hero(), Keep(this, [this, before] {
        if (IsAlive())
            ShowSummary(before);
        // Runs even if the tab has gone meanwhile, or the input block would stay on.
        SetBusy(this, false);
    }));
}

void CharacterManagementEvolveController::ShowSummary(const Ptr<Character>& before)
{
    // Refreshed first, so that _currentEvo is already the new evolution: a hero who went from
    // level 1 to 2 is announced with the number 3. The controls come back only when the popup
    // closes.
    Refresh();
    WindowsManager::Open<EvoUpPopupController>(CM::CHARACTER_EVO_UP_TEMPLATE, UILayer::SCREEN)
        ->Init(_currentEvo + 1, before, Hero(), WhileAlive(this, [this] { ShowControls(true); }));
}

void CharacterManagementEvolveController::ShowControls(bool show)
{
    Management()->ShowHud(show);
    EvoPreviewGroup->SetActive(show);
}

}  // namespace UI

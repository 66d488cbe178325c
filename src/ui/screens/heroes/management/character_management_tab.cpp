/*
 * Draws the part of the hero's sheet that the management tabs share and gives them a common way to
 * spend potions. `Init` stores the management controller and refreshes; each `Refresh` asks that
 * controller for the selected hero, fills the sheet, and then lets the derived tab draw its own
 * content through `Show`. `Init` has to come first, because `Hero` reads through the stored
 * controller.
 */
#include "ui/screens/heroes/management/character_management_tab.h"

#include "base/type.h"
#include "battle/rules/might.h"
#include "client/data/constants/template_paths.h"
#include "client/data/gamedata_manager.h"
#include "client/data/tables/battle/character_data.h"
#include "client/data/tables/battle/evolution_data.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "engine/ui/text.h"
#include "progression/character_manager.h"
#include "progression/inventory_manager.h"
#include "ui/battle/cards/ability_ui_helper.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/heroes/stats/stats_display_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

void CharacterManagementTab::Describe(base::Type<CharacterManagementTab>& type)
{
    type.Base<WindowController>()
        .OptionalField("CharacterName", &CharacterManagementTab::CharacterName)
        .OptionalField("EvoIconsContainer", &CharacterManagementTab::EvoIconsContainer)
        .OptionalField("StatsDisplay", &CharacterManagementTab::StatsDisplay)
        .OptionalField("MightText", &CharacterManagementTab::MightText)
        .Method("OpenStatsInfo", &CharacterManagementTab::OpenStatsInfo);
}

void CharacterManagementTab::Init(const Ref<CharacterManagementController>& managementController)
{
    _management = managementController;
    Refresh();
}

void CharacterManagementTab::Refresh()
{
    if (const Ptr<Character> hero = Hero()) {
        ShowSheet(hero);
        Show(hero);
    }
}

void CharacterManagementTab::OpenStatsInfo()
{
    WindowsManager::Open(CM::STATS_INFO_POPUP_TEMPLATE, UILayer::POPUP);
}

int CharacterManagementTab::EvolutionCount()
{
    return Tables()->Constants->GetIntConstant("max_character_evo");
}

// Runs two requests in a row: the potion is used, then the characters are fetched again. If the
// first fails, `onDone` runs at once without a fetch; an error from the second is ignored.
// `onDone` gets no result, so a caller has to compare the hero's record to learn whether anything
// changed. A hero must be selected, since its ID is read without a check. Both callbacks hold
// `onDone` by value because they can run after this method has returned.
void CharacterManagementTab::Drink(const Ptr<InventoryItem>& potion, Action onDone)
{
    InventoryManager::Instance()->UsePotion(potion->ID, Hero()->ID, [onDone](Ptr<ResponseError> error) {
        if (error)
            return onDone();
        // The answer holds only the inventory.
        CharacterManager::Instance()->GetCharacters([onDone](Ptr<ResponseError>, List<Ptr<Character>>) { onDone(); });
    });
}

// Each widget is optional in the template, so each is tested before it is filled.
void CharacterManagementTab::ShowSheet(const Ptr<Character>& hero)
{
    const Ptr<CharacterData> row = hero->GetCharacterData();
    if (CharacterName)
        CharacterName->SetText(
            AbilityUIHelper::GetInlineAffinityByClass(row->ClassType) + " " + row->GetLocalizedName());
    if (EvoIconsContainer)
        ShowEvolutionPips(hero->GetEvolutionData()->Level);
    if (StatsDisplay) {
        StatsDisplay->SetStats(hero->Level, hero->GetStatData()->GetStatInfoList(), hero, hero->GetEquippedGems(), 0,
            StatInfo::NoRarity, false);
    }
    if (MightText)
        MightText->SetText(std::to_string(GameplayUtility::CalculateActorMight(hero, hero->Evolution)));
}

// Rebuilds the whole row, so repeated refreshes do not pile up pips. The caller has checked that
// the container exists.
void CharacterManagementTab::ShowEvolutionPips(int level)
{
    EvoIconsContainer->DestroyChildren();
    for (int i = 0; i < EvolutionCount(); ++i) {
        const Ref<SceneObject> pip = UIManager::Create(CM::CHARACTER_EVO_ICON_TEMPLATE, EvoIconsContainer);
        // `level` counts from 0, hence `<=`: with three evolutions and level 1, pips 0 and 1 are
        // lit and pip 2 is not. Level 0 still lights one.
        pip->FindChild("IconUpgradePip")->SetActive(i <= level);
    }
}

}  // namespace UI

/*
 * Lists a hero's unlocked talents and raises the talent level with potions. A potion is chosen in
 * a popup, stays selected on the tab and is drunk with the tab's own button, so several can be
 * used in a row. Each drink starts a ShowGain routine that grows the bar and then refreshes the
 * tab. Input is not blocked meanwhile, which is why the routines are chained and each carries the
 * hero it was started for.
 */
#include "ui/screens/heroes/management/character_management_skill_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/gamedata_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/heroes/ability.h"
#include "client/data/tables/battle/ability_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/progress/experience_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/battle/cards/card_art.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/heroes/management/level_bar.h"
#include "ui/screens/hub/heroes/select_item_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

namespace {

float TalentFraction(const Character& hero)
{
    return Tables()->CharacterTalentExperience->CompletedLevelPercentage(hero.TalentLevel, hero.TalentXp);
}

}  // namespace

void CharacterManagementSkillController::Describe(base::Type<CharacterManagementSkillController>& type)
{
    using Tab = CharacterManagementSkillController;
    type.Base<CharacterManagementTab>()
        .Field("PotionDescription", &Tab::PotionDescription)
        .Field("InventoryCount", &Tab::InventoryCount)
        .Field("UsePotionButton", &Tab::UsePotionButton)
        .Field("LevelText", &Tab::LevelText)
        .Field("LevelBar", &Tab::LevelBar)
        .Field("PotionIcon", &Tab::PotionIcon)
        .Field("TalentsScrollView", &Tab::TalentsScrollView)
        .Field("NoTalents", &Tab::NoTalents)
        .Method("OpenPotionSelect", &Tab::OpenPotionSelect)
        .Method("UsePotion", &Tab::UsePotion);
}

void CharacterManagementSkillController::OnCreated()
{
    CharacterManagementTab::OnCreated();
    TalentsScrollView->SetDelegate(this);
}

void CharacterManagementSkillController::Show(const Ptr<Character>& hero)
{
    ListTalents(*hero);
    LevelText->SetText(std::to_string(hero->TalentLevel));
    LevelBar->Set(TalentFraction(*hero));
    // Selecting the same potion again redraws its count and button, which a drink has made out of
    // date.
    if (_selectedPotion)
        OnPotionSelected(_selectedPotion);
    else
        UsePotionButton->SetState(ButtonState::DISABLED);
}

void CharacterManagementSkillController::ListTalents(Character& hero)
{
    _talents.Clear();
    for (const auto& talent : hero.GetUnlockedTalentAbilities()) {
        const Ptr<AbilityData> row = talent->GetAbilityData();
        _talents.Add({
            .Icon = CardArt::Picture(row->GetIcon()),
            .Level = std::to_string(talent->Level),
            .Name = row->GetLocalizedName(),
            .Description = Localize(row->Description),
        });
    }
    // An empty list shows the notice in place of talents.
    NoTalents->SetActive(_talents.IsEmpty());
    TalentsScrollView->SetDirty();
}

std::string CharacterManagementSkillController::GetCellPath(int)
{
    return CM::CHARACTER_SKILL_CELL_TEMPLATE;
}

void CharacterManagementSkillController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    cell->GetComponent<CharacterSkillCellController>()->Init(_talents[index]);
}

void CharacterManagementSkillController::OpenPotionSelect()
{
    const auto picker = WindowsManager::Open<SelectItemController>(CM::SELECT_POTION_SCREEN_TEMPLATE, UILayer::POPUP);
    // The potions are handed over once, in the inventory's own order; the picker is not kept, as
    // the gain is shown on the tab.
    picker->Init(Management()->UserInventory()->GetItemsOfType(Consumables::Types::TalentXPPotion),
        CM::SELECT_POTION_CELL_TEMPLATE,
        WhileAlive(this, [this](Ptr<InventoryItem> potion) { OnPotionSelected(potion); }));
    picker->ShowHero(*Hero(), Hero()->TalentLevel, TalentFraction(*Hero()));
}

void CharacterManagementSkillController::OnPotionSelected(const Ptr<InventoryItem>& potion)
{
    _selectedPotion = potion;
    PotionDescription->SetText(potion->GetConsumable()->GetLocalizedName());
    InventoryCount->SetText(Format("x{0}", potion->Quantity));
    PotionIcon->SetSprite(UIManager::LoadSprite("UI/CommonIcons/Potions/icon_" + potion->ID));
    // A potion that has run out stays on view with a count of x0, but its button is disabled.
    UsePotionButton->SetState(potion->Quantity > 0 ? ButtonState::IDLE : ButtonState::DISABLED);
}

void CharacterManagementSkillController::UsePotion()
{
    // Checked here as well as by the button state, since the quantity may have dropped since the
    // button was last set.
    if (!_selectedPotion || _selectedPotion->Quantity <= 0)
        return;
    // The hero and the level are captured at the click, because another hero may be selected by
    // the time the drink is done.
    Drink(_selectedPotion, WhileAlive(this, [this, hero = Hero(), levelBefore = int{Hero()->TalentLevel}] {
        // The old handle is passed as an argument before the new one replaces it, so each gain can
        // wait for the one ahead of it.
        _gain = StartRoutine(ShowGain(hero, levelBefore, _gain));
    }));
}

// A gain that finds an earlier one running waits for it and then only refreshes, without growing
// the bar a second time. If a second potion is drunk while the bar is still growing, its result
// therefore appears in one step. When another hero is on view, the growth is left out, so that
// hero's bar is not overwritten.
Routine CharacterManagementSkillController::ShowGain(Ptr<Character> hero, int levelBefore, RoutineHandle earlierGain)
{
    // Input stays on, so the player may have drunk another potion or chosen another hero.
    if (earlierGain.IsRunning())
        co_await earlierGain;
    else if (hero == Hero())
        co_await GrowThroughLevels(LevelBar, LevelText, levelBefore, hero->TalentLevel, TalentFraction(*hero));
    // Draws the hero now selected, who need not be the one who drank.
    Refresh();
}

}  // namespace UI

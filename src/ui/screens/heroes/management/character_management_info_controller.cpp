/*
 * Shows a hero's level and lets experience potions be drunk from a picker popup. The picker's
 * choice passes through OnPotionSelected, which may refuse it or ask first, then through
 * UsePotionOnCharacter, and ends in ShowGain, which grows the picker's bar before the tab is
 * refreshed. The chosen potion waits in a field in between, because the warning's answer carries
 * no potion. Input is blocked from the drink until the gain has been shown.
 */
#include "ui/screens/heroes/management/character_management_info_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/gamedata_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/progress/experience_data.h"
#include "client/data/tables/store/item_data.h"
#include "engine/ui/text.h"
#include "ui/battle/rewards/level_up_popup_controller.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/heroes/management/level_bar.h"
#include "ui/screens/hub/heroes/select_item_controller.h"

#include <algorithm>

namespace UI {

namespace CM = ConstantsManager::CM;

namespace {

float LevelFraction(const Character& hero)
{
    return Tables()->CharacterExperience->CompletedLevelPercentage(hero.Level, hero.XP);
}

int ExperienceToNextLevel(const Character& hero)
{
    // A requirement of 500 with 350 experience leaves 150. Without a row for the next level the
    // result is 0, which OnPotionSelected takes as no room left.
    const Ptr<ExperienceData> next = Tables()->CharacterExperience->FindByPK(hero.Level + 1);
    return next ? next->XpReq - hero.XP : 0;
}

int ExperienceIn(const Ptr<InventoryItem>& potion)
{
    return Tables()->Items->FindByPK(potion->ID)->Amount;
}

}  // namespace

void CharacterManagementInfoController::Describe(base::Type<CharacterManagementInfoController>& type)
{
    type.Base<CharacterManagementTab>()
        .Field("LevelText", &CharacterManagementInfoController::LevelText)
        .Field("LevelBar", &CharacterManagementInfoController::LevelBar)
        .Method("OpenPotionSelect", &CharacterManagementInfoController::OpenPotionSelect);
}

void CharacterManagementInfoController::Show(const Ptr<Character>& hero)
{
    LevelText->SetText(std::to_string(hero->Level));
    LevelBar->Set(LevelFraction(*hero));
    // An open picker is listed anew, so that its potions match the inventory after a drink.
    if (_picker)
        ListPotions();
}

void CharacterManagementInfoController::OpenPotionSelect()
{
    _picker = WindowsManager::Open<SelectItemController>(CM::SELECT_POTION_SCREEN_TEMPLATE, UILayer::POPUP);
    ListPotions();
    _picker->ShowHero(*Hero(), Hero()->Level, LevelFraction(*Hero()));
}

void CharacterManagementInfoController::ListPotions()
{
    List<Ptr<InventoryItem>> potions = Management()->UserInventory()->GetItemsOfType(Consumables::Types::XPPotion);
    // The weakest potion comes first, and potions of equal strength keep the inventory's order.
    std::ranges::stable_sort(potions, {}, ExperienceIn);
    _picker->Init(std::move(potions), CM::SELECT_POTION_CELL_TEMPLATE,
        WhileAlive(this, [this](Ptr<InventoryItem> potion) { OnPotionSelected(potion); }));
}

void CharacterManagementInfoController::OnPotionSelected(const Ptr<InventoryItem>& potion)
{
    // The picker may have gone by the time a choice arrives, and a potion can be listed with none
    // left.
    if (!potion || !_picker || potion->Quantity < 1)
        return;
    _selectedPotion = potion;

    const int remaining = ExperienceToNextLevel(*Hero());
    // The hero's level is held to the player's. Warnings apply only at that cap: with 100
    // experience to go, a potion of 200 is drunk at once, while one of 201 asks first because it
    // exceeds twice the need.
    const bool atCap = Hero()->Level >= CurrentPlayer::Level();
    if (atCap && remaining <= 0) {
        Alert::Show({.Title = Localize("ID_GLOBAL_MAX_LEVEL"), .Message = Localize("ID_1_CHARACTER_MAX_LEVEL")});
    } else if (atCap && ExperienceIn(potion) > 2 * remaining) {
        Alert::Show(Localize("ID_13_3_WASTE_RESOURCE_HEADER"), Localize("ID_13_3_WASTE_RESOURCE_POTION"),
            Localize("ID_BUTTON_CONTINUE"), WhileAlive(this, [this] { UsePotionOnCharacter(); }));
    } else {
        UsePotionOnCharacter();
    }
}

void CharacterManagementInfoController::UsePotionOnCharacter()
{
    WindowsManager::Instance()->ToggleInputBlock(this, true);
    // The hero is copied before the drink, as ShowGain needs the old level. If the tab has gone
    // when the callback runs, no routine will lift the input block, so the callback does it.
    Drink(_selectedPotion, Keep(this, [this, before = New<Character>(Hero())] {
        if (IsAlive())
            StartRoutine(ShowGain(before));
        else
            WindowsManager::Instance()->ToggleInputBlock(this, false);
    }));
}

Routine CharacterManagementInfoController::ShowGain(Ptr<Character> before)
{
    const Ptr<Character> hero = Hero();
    // Without a picker there is no bar to grow, and the gain shows only through the refresh.
    if (_picker) {
        _picker->ScrollView->SetDirty();
        co_await GrowThroughLevels(
            _picker->LevelBar, _picker->LevelText, before->Level, hero->Level, LevelFraction(*hero));
    }
    // Comes after the growth, since Show lists the potions in the picker again.
    Refresh();
    if (before->Level < hero->Level) {
        WindowsManager::Open<LevelUpPopupController>(CM::CHARACTER_LEVEL_UP_TEMPLATE, UILayer::POPUP)
            ->Init(hero->Level, before, hero);
    }
    // Lifted last, once any level-up popup is already open.
    WindowsManager::Instance()->ToggleInputBlock(this, false);
}

}  // namespace UI

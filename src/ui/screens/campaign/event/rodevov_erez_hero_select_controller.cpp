/*
 * Checks whether the chosen hero can still fight and leads from there to the battle. SetUpPopup
 * must come first, since Refresh and the battle start read the campaign data it stores.
 * OnHeroSelected switches between the loadout and revive layouts, and ShowRevive decides whether
 * the action button uses a held potion or buys one. A living hero goes on through OnClickNext, the
 * potion select, StartBattle, LoadBattle and OnBattleStarted, which builds the battle's data and
 * switches the mode.
 */
#include "ui/screens/campaign/event/rodevov_erez_hero_select_controller.h"

#include "app/modes/battle_mode.h"
#include "app/modes/book_mode_config.h"
#include "app/modes/event_campaign_mode_config.h"
#include "app/modes/game_mode_manager.h"
#include "base/format.h"
#include "base/keep.h"
#include "base/type.h"
#include "battle/rules/might.h"
#include "client/client_manager.h"
#include "client/data/constants/data_constants.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/tables/battle/battle_data.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "engine/ui/text.h"
#include "progression/campaign_manager.h"
#include "progression/character_manager.h"
#include "progression/event_battle_utility.h"
#include "progression/inventory_manager.h"
#include "progression/products_manager.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/display/ui_material_controller.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/event/event_potion_purchase.h"
#include "ui/screens/campaign/event/rodevov_erez_potion_select_controller.h"
#include "ui/screens/campaign/story.h"
#include "ui/screens/heroes/character_loadout_select_controller.h"
#include "ui/screens/hub/home/destinations.h"
#include "ui/screens/hub/store/checkout/store_checkout_info_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

namespace {

std::string ReviveItemId()
{
    return Tables()->Constants->GetRodevovErezRevivePotionItemId();
}

Ptr<Inventory> HeldItems()
{
    return InventoryManager::Instance()->Inventory();
}

}  // namespace

REGISTER_TYPE(RodevovErezHeroSelectController);

void RodevovErezHeroSelectController::Describe(base::Type<RodevovErezHeroSelectController>& type)
{
    using Popup = RodevovErezHeroSelectController;
    type.Base<WindowController>()
        .OptionalField("RecommendedMight", &Popup::RecommendedMight)
        .Field("ReviveActionButtonText", &Popup::ReviveActionButtonText)
        .OptionalField("CharacterLoadoutController", &Popup::CharacterLoadoutController)
        .Field("NextButton", &Popup::NextButton)
        .Field("LoadoutLayout", &Popup::LoadoutLayout)
        .Field("ReviveLayout", &Popup::ReviveLayout)
        .OptionalField("RecommendedLevelGroup", &Popup::RecommendedLevelGroup)
        .Field("ProfileMaterial", &Popup::ProfileMaterial)
        .Method("OnClickNext", &Popup::OnClickNext)
        .Method("OnClickEditLoadout", &Popup::OnClickEditLoadout)
        .Method("OnActionClick", &Popup::OnActionClick);
}

void RodevovErezHeroSelectController::SetUpPopup(
    const Ptr<CampaignData>& campaignData, const Ptr<Node>& playerNode, int currentWave, int totalWaves)
{
    _campaignData = campaignData;
    _playerNode = playerNode;
    _currentWave = currentWave;
    _totalWaves = totalWaves;

    const auto heroes = CharacterManager::Instance();
    // The campaign can name a hero. That hero is selected before the selection is read back, so
    // the window starts on the right one; an empty ID keeps the current choice.
    if (!campaignData->CharacterToSelect.empty())
        heroes->SelectCharacterById(campaignData->CharacterToSelect);
    _selectedCharacter = heroes->SelectedCharacter();

    if (CharacterLoadoutController) {
        CharacterLoadoutController->RegisterCharacterSelectedAction(
            WhileAlive(this, [this](Ptr<Character> hero) { OnHeroSelected(hero); }));
    }
    if (RecommendedLevelGroup)
        RecommendedLevelGroup->SetActive(false);

    // Both are looked up once here, and either may be missing: without the product the buy click
    // does nothing, and without the item the price is left blank.
    _reviveProduct = ProductsManager::Instance()->GetProductById(
        Format(ConstantsManager::DataConstants::EVENT_ITEM_PRODUCT_PREFIX, ReviveItemId()));
    _reviveItem = Tables()->Items->FindByPK(ReviveItemId());
    Refresh();
}

void RodevovErezHeroSelectController::Refresh()
{
    WindowController::Refresh();
    if (RecommendedMight) {
        _recommendedLevel = GameplayUtility::CalculateRecommendedBattleMight(_campaignData->GetBattle());
        RecommendedMight->SetText(std::to_string(_recommendedLevel));
    }
    OnHeroSelected(_selectedCharacter);
}

// At least 1 point must be left: with a maximum of 500, a hero with 499 used can fight and one
// with 500 used cannot. The name hides the window's own IsAlive, which is why that check is
// written as WindowController::IsAlive() elsewhere in the class.
bool RodevovErezHeroSelectController::IsAlive(const Character& character)
{
    return character.GetMaxHealth() - EventBattleUtility::GetCharacterHealthUsed(character.ID) >= 1;
}

void RodevovErezHeroSelectController::OnHeroSelected(const Ptr<Character>& character)
{
    _selectedCharacter = character;
    const bool isAlive = character && IsAlive(*character);
    ReviveLayout->SetActive(!isAlive);
    LoadoutLayout->SetActive(isAlive);
    // Disabling the button keeps a fallen or missing hero from going on to the potion select.
    NextButton->SetState(isAlive ? ButtonState::IDLE : ButtonState::DISABLED);
    ProfileMaterial->SetDesaturation(isAlive ? 0 : 1);
    if (!isAlive)
        ShowRevive();
}

// Sets the label and the click action together, so that they agree. With no inventory or no potion
// held the button buys; with one or more it uses.
void RodevovErezHeroSelectController::ShowRevive()
{
    const Ptr<Inventory> held = HeldItems();
    if (!held || held->GetItemQuantity(ReviveItemId()) <= 0) {
        const std::string price = _reviveItem ? EventBattleUtility::GetPriceForPotion(_reviveItem) : "";
        ReviveActionButtonText->SetText(Format(Localize("ID_BUTTON_BUY_WITH_CURRENCY"), price));
        OnButtonClick = [this] { OnClickBuy(); };
        return;
    }
    ReviveActionButtonText->SetText(Localize("ID_BUTTON_USE"));
    OnButtonClick = [this] { OnClickRevive(); };
}

void RodevovErezHeroSelectController::OnActionClick()
{
    // A copy, because the action may replace itself.
    if (const Action action = OnButtonClick)
        action();
}

void RodevovErezHeroSelectController::OnClickRevive()
{
    ShowBusy();
    CampaignManager::Instance()->ReviveCharacterForEventBattle(
        _selectedCharacter, ReviveItemId(), Keep(this, [this](Ptr<ResponseError> error) {
            // Comes before the checks, so the busy overlay is lifted even after an error or once
            // the window has closed.
            HideBusy();
            if (error || !WindowController::IsAlive())
                return;
            if (CharacterLoadoutController)
                CharacterLoadoutController->Refresh();
            // Reads the hero back from the manager, so the layouts follow its current selection
            // and the health after the revive.
            OnHeroSelected(CharacterManager::Instance()->SelectedCharacter());
        }));
}

void RodevovErezHeroSelectController::OnClickBuy()
{
    if (!_reviveProduct)
        return;
    const auto info = WindowsManager::Open<StoreCheckoutInfoController>(CM::STORE_ITEM_INFO_TEMPLATE, UILayer::POPUP);
    if (!info)
        return;
    // A successful purchase closes the info window and goes straight on to the revive, without
    // another press. OnClickRevive is called directly because `OnButtonClick` still holds the buy
    // action at this point.
    info->Init(_reviveProduct, WhileAlive(this, [this, info](Ptr<Product> product) {
        EventPotionPurchase::Buy(product, WhileAlive(this, [this, info] {
            if (info)
                info->Close();
            OnClickRevive();
        }));
    }));
}

void RodevovErezHeroSelectController::OnClickNext()
{
    if (const auto potions = WindowsManager::Open<RodevovErezPotionSelectController>(
            CM::RAINBOW_ROAD_POTION_SELECT_TEMPLATE, UILayer::POPUP)) {
        potions->Init(_campaignData,
            WhileAlive(this, [this](List<Ptr<ItemData>> consumables) { StartBattle(std::move(consumables)); }));
    }
}

void RodevovErezHeroSelectController::OnClickEditLoadout()
{
    const Ptr<BookModeConfig> book = Destinations::LoadoutConfig();
    book->PrevModeType = GameModeManager::Instance()->CurrentModeType;
    // The flag is set on the current mode's own config, which is also handed to the book as its
    // return data, so the wish to reopen the hero select travels with it. In other modes only the
    // return type is set here.
    if (const auto event = GameModeManager::Instance()->CurrentModeData.As<EventCampaignModeConfig>()) {
        event->OpenHeroSelect = true;
        book->PrevModeData = event;
    }
    GameModeManager::Instance()->SetMode(GameModeType::BookMode, book, Keep(this, [this] {
        if (WindowController::IsAlive())
            Close();
    }));
}

void RodevovErezHeroSelectController::StartBattle(List<Ptr<ItemData>> consumables)
{
    // The intro plays until the node is completed. A missing node counts as not completed, so the
    // intro plays then as well.
    if (_campaignData->DialogIntro && !(_playerNode && _playerNode->IsCompleted()))
        Story::PlayAndHold(*_campaignData->DialogIntro, Keep(this, [this, consumables] { LoadBattle(consumables); }));
    else
        LoadBattle(consumables);
}

// Covers the screen before the story and the popups are removed, and only then asks for the
// campaign to start. OnBattleStarted takes over from the loading view: it fades back in on an
// error, or else changes the mode.
void RodevovErezHeroSelectController::LoadBattle(const List<Ptr<ItemData>>& consumables)
{
    WindowsManager::Instance()->FadeOutToLoadingView(Keep(this, [this, consumables] {
        Story::Dismiss();
        WindowsManager::Instance()->CloseAllWindows(UILayer::POPUP);
        CampaignManager::Instance()->StartCampaign(
            _campaignData, consumables, Keep(this, [this, consumables](Ptr<ResponseError> error, List<std::string>) {
                OnBattleStarted(error, consumables);
            }));
    }));
}

void RodevovErezHeroSelectController::OnBattleStarted(Ptr<ResponseError> error, const List<Ptr<ItemData>>& consumables)
{
    // A failed start only brings the screen back: no mode is changed, and no potion is deducted
    // here.
    if (error)
        return WindowsManager::Instance()->FadeInFromLoadingView();

    const Ptr<BattleData> battle = _campaignData->GetBattle();
    const auto data = New<BattleMode::ModeData>();
    data->IsEventBattle = true;
    data->CurrentEventBattleWave = _currentWave;
    data->TotalEventBattleWaves = _totalWaves;
    data->LevelID = battle->SceneID;
    data->SelectedCampaign = _campaignData;
    data->HazardIDs = battle->Hazards;
    data->Waves = BattleMode::ConstructWaves(battle->GetAdjustedEnemies(ClientManager::Instance()->UserStat()->Level));

    if (!consumables.IsEmpty()) {
        data->FormatConsumables(consumables);
        OrderedMap<std::string, int> used;
        const Ptr<Character> hero = CharacterManager::Instance()->SelectedCharacter();
        for (const Ptr<ItemData>& potion : consumables) {
            // The counts are negative because they are changes to the inventory: two of one potion
            // and one of another give -2 and -1.
            used[potion->ID] -= 1;
            // The health potion is applied to the hero before the battle mode is set, once for
            // each copy chosen.
            if (potion->ID == ConstantsManager::DataConstants::RAINBOW_HEALTH_POTION_ID && hero)
                EventBattleUtility::UpdateCharacterWithPotion(hero, potion->ID);
        }
        InventoryManager::Instance()->UpdateInventoryPotions(used);
    }
    // Comes last, so the hero's health and the potion counts are updated before the mode changes.
    GameModeManager::Instance()->SetMode(GameModeType::BattleMode, data);
}

}  // namespace UI

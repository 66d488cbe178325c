/*
 * Lets the player choose potions before a battle and shows what the health potion would restore.
 * Init stores the battle and the callback and calls Refresh, which lists the potions and pairs
 * each with the player's stock; SetCell then fills the cells from those two collections. Ticks are
 * kept by item ID in `_selectedPotions`, apart from the list, so they outlive a Refresh after a
 * purchase. OnClickFight hands them to the callback.
 */
#include "ui/screens/campaign/event/rodevov_erez_potion_select_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/data_constants.h"
#include "client/data/constants/template_paths.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/character_manager.h"
#include "progression/event_battle_utility.h"
#include "progression/inventory_manager.h"
#include "progression/products_manager.h"
#include "ui/framework/widgets/display/ui_colors_helper.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/campaign/event/event_potion_purchase.h"
#include "ui/screens/campaign/event/event_text.h"
#include "ui/screens/campaign/event/rodevov_erez_item_cell_controller.h"
#include "ui/screens/hub/heroes/character_display_info_controller.h"
#include "ui/screens/hub/store/checkout/store_item_info_controller.h"
#include "ui/screens/hub/store/energy_upsell_popup_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;
namespace DC = ConstantsManager::DataConstants;

REGISTER_TYPE(RodevovErezPotionSelectController);

void RodevovErezPotionSelectController::Describe(base::Type<RodevovErezPotionSelectController>& type)
{
    using Popup = RodevovErezPotionSelectController;
    type.Base<WindowController>()
        .Field("_scrollView", &Popup::_scrollView)
        .Field("_CharacterDisplayController", &Popup::_CharacterDisplayController)
        .Field("_fightButtonText", &Popup::_fightButtonText)
        .Method("OnClickFight", &Popup::OnClickFight);
}

void RodevovErezPotionSelectController::OnCreated()
{
    WindowController::OnCreated();
    _scrollView->SetDelegate(this);
}

void RodevovErezPotionSelectController::Init(const Ptr<CampaignData>& campaignData, FightCallback onClickFight)
{
    _campaignData = campaignData;
    _onClickFight = std::move(onClickFight);
    _selectedCharacter = CharacterManager::Instance()->SelectedCharacter();
    _fightButtonText->SetText(Format(CM::INLINE_CURRENCY_TEXT, CM::INLINE_CURRENCY_ENERGY)
        + Format(Localize("ID_BUTTON_FIGHT"), campaignData->EnergyRequired));
    // Cleared before Refresh, which reads the selection to draw the health bar.
    _selectedPotions.Clear();
    Refresh();
}

void RodevovErezPotionSelectController::Refresh()
{
    WindowController::Refresh();
    _items.Clear();
    _itemsDict.Clear();
    // The header is filled before the loop, because the health potion's step below writes its own
    // health values onto the same header.
    if (_selectedCharacter)
        _CharacterDisplayController->Init(_selectedCharacter);

    const Ptr<Inventory> inventory = InventoryManager::Instance()->Inventory();
    for (const Ptr<ItemData>& item : Tables()->Items->Items) {
        if (!EventBattleUtility::ShouldListPotionInScreen(item))
            continue;
        _items.Add(item);
        const Ptr<InventoryItem> held = inventory ? inventory->Potions.Find([&](const Ptr<InventoryItem>& potion) {
            return potion && potion->ID == item->ID;
        })
                                                  : nullptr;
        if (held) {
            _itemsDict.Set(item->ID, held);
            HealthPotionSpecialBehaviour(item, true);
        } else {
            // A potion the player does not hold still gets an entry with its ID, because SetCell
            // skips an item without one and the offer to buy it would never appear.
            const auto none = New<InventoryItem>();
            none->ID = item->ID;
            _itemsDict.Set(item->ID, none);
        }
    }
    _potionsCount = _items.Count();
    _scrollView->SetDirty();
}

std::string RodevovErezPotionSelectController::GetCellPath(int)
{
    return CM::RAINBOW_ROAD_ITEM_CELL_TEMPLATE;
}

void RodevovErezPotionSelectController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    if (index < 0 || index >= _items.Count())
        return;
    const Ptr<ItemData>& item = _items[index];
    const Ptr<InventoryItem>* held = _itemsDict.Find(item->ID);
    const auto potion = cell->GetComponent<RodevovErezItemCellController>();
    if (!held || !potion)
        return;
    // The ticked state comes from the selection and not from the cell, so a cell filled again
    // shows the right tick. Both callbacks use this popup, so WhileAlive ties them to its
    // lifetime.
    potion->Init(*held, item, _selectedPotions.Contains(item->ID),
        _selectedCharacter && EventBattleUtility::IsPotionUsable(_selectedCharacter, item->ID),
        WhileAlive(this, [this](Ptr<ItemData> toggled) { OnPotionToggle(toggled); }),
        WhileAlive(this, [this](Ptr<ItemData> wanted) { OnPotionBuy(wanted); }));
}

void RodevovErezPotionSelectController::OnPotionToggle(const Ptr<ItemData>& item)
{
    // Flips membership by ID. The cell flips its own box after this call, and the two agree
    // because SetCell starts the cell from this same selection.
    if (_selectedPotions.Contains(item->ID))
        _selectedPotions.Remove(item->ID);
    else
        _selectedPotions.Set(item->ID, item);
    HealthPotionSpecialBehaviour(item, false);
}

// Previews the health potion and ignores any other. With a maximum of 1000 and 400 used, health is
// 600; ticking a potion that restores 250 shows 850, and unticking it goes back to 600. Nothing is
// spent here, as just the header changes. Refresh asks for an immediate update, while a toggle
// lets the bar move.
void RodevovErezPotionSelectController::HealthPotionSpecialBehaviour(const Ptr<ItemData>& item, bool immediate)
{
    if (item->ID != DC::RAINBOW_HEALTH_POTION_ID || !_selectedCharacter)
        return;
    const int max = _selectedCharacter->GetMaxHealth();
    const int current = max - _selectedCharacter->RainbowUsedHealth;
    if (!_selectedPotions.Contains(item->ID))
        return ShowHealth(current, max, false, immediate);
    const int restore = EventBattleUtility::GetRainbowHealthRestoreFromPotion(_selectedCharacter, item->ID);
    ShowHealth(current + restore, max, true, immediate);
}

void RodevovErezPotionSelectController::ShowHealth(int value, int max, bool growing, bool immediate)
{
    const auto& header = _CharacterDisplayController;
    const float ratio = max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0;
    // Restored health can exceed the maximum, so the text is capped: 1150 of 1000 reads as 1000 of
    // 1000.
    if (header->CharacterHealthText)
        header->CharacterHealthText->SetText(EventText::Health(std::min(value, max), max));
    if (header->CharacterHealthImage)
        header->CharacterHealthImage->SetColor(UIColorsHelper::GetHealthColor(ratio));
    const Ref<ProgressBarWidgetController>& bar = header->CharacterHealthBar;
    if (!bar)
        return;
    // A quick second tap may find the bar still moving; the old move is stopped so that it does
    // not compete with the new one.
    bar->StopAllRoutines();
    // The bar cannot go past either end, and a move towards where it already is would never end.
    const float target = std::clamp(ratio, 0.0f, 1.0f);
    // Moves the bar just when the target lies in the asked direction: from 0.6 a target of 0.85
    // grows. If that is unticked at 0.7, the target of 0.6 drains from there. A target on the
    // wrong side is set directly.
    if (immediate || target == bar->Fraction())
        bar->Set(ratio, "");
    else if (growing && target > bar->Fraction())
        bar->Grow(target);
    else if (!growing && target < bar->Fraction())
        bar->Drain(target);
    else
        bar->Set(ratio, "");
}

void RodevovErezPotionSelectController::OnClickFight()
{
    // Having exactly the required energy is enough. With less, the energy offer opens instead and
    // the ticks are kept, so the player can try again.
    if (ClientManager::Instance()->UserStat()->PVE().EnergyLeft() < _campaignData->EnergyRequired) {
        if (const auto upsell
            = WindowsManager::Open<EnergyUpsellPopupController>(CM::UPSELL_ENERGY_POPUP_TEMPLATE, UILayer::POPUP))
            upsell->Init();
        return;
    }
    if (_onClickFight)
        _onClickFight(_selectedPotions.Values());
}

void RodevovErezPotionSelectController::OnPotionBuy(const Ptr<ItemData>& item)
{
    // The product is found by an ID built from the item's ID; without such a product the tap does
    // nothing.
    const Ptr<Product> product
        = ProductsManager::Instance()->GetProductById(Format(DC::EVENT_ITEM_PRODUCT_PREFIX, item->ID));
    if (!product)
        return;
    const auto info = WindowsManager::Open<StoreItemInfoController>(CM::STORE_ITEM_INFO_TEMPLATE, UILayer::POPUP);
    if (!info)
        return;
    info->Init(product,
        {this,
            [this, product, info] {
                // When Buy calls back, the products are requested again with the answer ignored,
                // and Refresh rereads the stock so the cell can change from buying to using. The
                // info window may already be closed, so it is tested first.
                EventPotionPurchase::Buy(product, WhileAlive(this, [this, info] {
                    ProductsManager::Instance()->GetProductsAndPrismShop([](Ptr<ResponseError>, Ptr<StoreResponse>) {});
                    Refresh();
                    if (info)
                        info->Close();
                }));
            }},
        false);
}

}  // namespace UI

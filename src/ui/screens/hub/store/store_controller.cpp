/*
 * Loads the catalogue, keeps one tab of it current and feeds the scroll view its cells. `Refresh`
 * sends the request, and `UpdateProducts` takes over the answer and hands on to the `FilterBy...`
 * method of the current tab, which can also be called directly. Those methods all end up in
 * `ShowTab`, which marks the list dirty so that its cells are made anew. `_filter` is the state
 * they share: it decides whether cells come from `_prismShop` or from `_products`, and which
 * template they use.
 */
#include "ui/screens/hub/store/store_controller.h"

#include "app/modes/event_campaign_mode_config.h"
#include "app/modes/game_mode_manager.h"
#include "app/setup.h"
#include "base/type.h"
#include "client/client_error_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/progress/feature_data.h"
#include "core/game_events_manager.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "progression/billing/in_app_purchase_manager.h"
#include "progression/currency_text.h"
#include "progression/event_battle_utility.h"
#include "progression/fyber_utils.h"
#include "progression/products_manager.h"
#include "ui/framework/widgets/text/rich_text_extension.h"
#include "ui/screens/hub/store/cells/event_store_widget_controller.h"
#include "ui/screens/hub/store/cells/prism_widget_controller.h"
#include "ui/screens/hub/store/cells/store_widget_controller.h"
#include "ui/screens/hub/store/store_utilities.h"

namespace UI {
namespace {

namespace CM = ConstantsManager::CM;
using Category = ProductsManager::ProductCategory;

constexpr float CountingSeconds = 1;

// Nothing is locked with `FTEEnabled` off or without such a row in the table. Otherwise the row's
// level is the first that gets in: with 10 in the row, level 9 is locked out and level 10 is not.
bool IsEventLocked()
{
    const auto feature = Setup::FTEEnabled ? Tables()->FeatureUnlock->FindByPK("RAINBOW_ROAD") : nullptr;
    return feature && CurrentPlayer::Level() < feature->Level;
}

}  // namespace

void StoreController::Describe(base::Type<StoreController>& type)
{
    type.Base<WindowController>()
        .Field("ScrollView", &StoreController::ScrollView)
        .Field("Header", &StoreController::Header)
        .Field("NoSpecialsContainer", &StoreController::NoSpecialsContainer)
        .Field("NoBillingContainer", &StoreController::NoBillingContainer)
        .Field("ShopTimerWidget", &StoreController::ShopTimerWidget)
        .Field("RefreshCost", &StoreController::RefreshCost)
        .Field("SpecialsButton", &StoreController::SpecialsButton)
        .Field("PrismsButton", &StoreController::PrismsButton)
        .Field("RainbowButton", &StoreController::RainbowButton)
        .Field("EmeraldsButton", &StoreController::EmeraldsButton)
        .Field("EssenceButton", &StoreController::EssenceButton)
        .Field("WatchVideoButton", &StoreController::WatchVideoButton)
        .Field("WatchVideoTimer", &StoreController::WatchVideoTimer)
        .Field("WatchVideoGroup", &StoreController::WatchVideoGroup)
        .Field("RainbowGroup", &StoreController::RainbowGroup)
        .Field("EventText", &StoreController::EventText)
        .Field("EventTimer", &StoreController::EventTimer)
        .Field("EventButton", &StoreController::EventButton)
        .OptionalField("PrismCurrency", &StoreController::PrismCurrency)
        .Method("FilterBySpecials", &StoreController::FilterBySpecials)
        .Method("FilterByEssence", &StoreController::FilterByEssence)
        .Method("FilterByVault", &StoreController::FilterByVault)
        .Method("FilterByPrism", &StoreController::FilterByPrism)
        .Method("FilterByRainbow", &StoreController::FilterByRainbow)
        .Method("OnRefreshPrismShop", &StoreController::OnRefreshPrismShop)
        .Method("OnRefreshPrismShopWithVideo", &StoreController::OnRefreshPrismShopWithVideo)
        .Method("GoToEvent", &StoreController::GoToEvent);
}

void StoreController::Open(StoreFilter filter)
{
    if (const auto store = WindowsManager::Open<StoreController>(CM::STORE_SCREEN_TEMPLATE, UILayer::POPUP))
        store->Init(filter);
}

void StoreController::OnCreated()
{
    WindowController::OnCreated();
    ScrollView->SetDelegate(this);
    Header->SetText(Localize("ID_GLOBAL_STORE"));
    AudioManager::PlaySound("ui_chain_drop");
    Refresh();
}

void StoreController::OnEnabled()
{
    GameEventsManager::Instance()->RegisterListener(
        GameEventsConstants::USER_STATS_UPDATED, this, &StoreController::UpdatePrismCurrency);
}

void StoreController::OnDisabled()
{
    GameEventsManager::Instance()->UnregisterListener(
        GameEventsConstants::USER_STATS_UPDATED, this, &StoreController::UpdatePrismCurrency);
}

// A load begun by `OnCreated` may still be under way, and then `Refresh` sends no second request.
// The new tab is drawn all the same, because `ShowCurrentTab` reads `_filter` only once the answer
// is there; so `_filter` has to be set before the call.
void StoreController::Init(StoreFilter filter)
{
    _filter = filter;
    Refresh();
}

void StoreController::Refresh()
{
    if (std::exchange(_gettingProducts, true))
        return;
    UpdatePrismCurrency();
    ProductsManager::Instance()->GetProductsAndPrismShop(
        BusyUntil(this, [this](Ptr<ResponseError> error, Ptr<StoreResponse>) {
            // Cleared ahead of the checks, since a flag left set after a failed load would make
            // every later `Refresh` return at once.
            _gettingProducts = false;
            if (!error && IsAlive())
                UpdateProducts();
        }));
}

void StoreController::UpdatePrismCurrency()
{
    if (!PrismCurrency)
        return;
    const int prisms = CurrentPlayer::Stat()->PrismCurrency;
    RichTextExtension::Animate(PrismCurrency, std::to_string(prisms), CountingSeconds);
}

void StoreController::UpdateProducts()
{
    CloseStalePopups();
    _prismShop = ProductsManager::Instance()->PrismShop();
    if (!_prismShop || _prismShop->Products.IsEmpty())
        return ClientErrorManager::ShowErrorMessage("ID_ERROR_PROCESSING_REQUEST");
    ShowPrismShopTerms();

    // The whole catalogue is held here for the check that it is not empty. `ShowCurrentTab` then
    // replaces it with the tab's own selection, except on the prism tab, whose cells do not use
    // `_products`.
    _products = ProductsManager::Instance()->Products();
    if (_products.IsEmpty())
        return ClientErrorManager::ShowErrorMessage("ID_ERROR_PROCESSING_REQUEST");
    ShowCurrentTab();
}

void StoreController::CloseStalePopups() const
{
    const bool leftPrismShop = _filter != StoreFilter::Prism;
    // At most one popup is closed. On the prism tab a card popup that is not stale stays open, and
    // so does an item popup; on another tab the card popup goes if it is open, and otherwise the
    // item popup.
    if (StoreUtilities::OpenAbilityPopup && (leftPrismShop || PrismWidgetController::IsCardPopupStale(_prismShop)))
        PrismWidgetController::CloseCardPopup();
    else if (leftPrismShop)
        PrismWidgetController::CloseItemPopup();
}

void StoreController::ShowCurrentTab()
{
    switch (_filter) {
    case StoreFilter::Essence:
        return FilterByEssence();
    case StoreFilter::Vault:
        return FilterByVault();
    case StoreFilter::Prism:
        return FilterByPrism();
    case StoreFilter::Rainbow:
        return FilterByRainbow();
    // Without any specials the Vault takes their place, and `ShowTab` stores that in `_filter`, so
    // later reloads stay on the Vault. A direct call of `FilterBySpecials` has no such fallback
    // and can show an empty tab.
    default:
        return ProductsManager::Instance()->SpecialsExist() ? FilterBySpecials() : FilterByVault();
    }
}

void StoreController::FilterBySpecials()
{
    _products = ProductsManager::Instance()->GetSpecials(false);
    ShowTab(StoreFilter::Specials, "ID_9_2_STORE_HEADER_SPECIALS");
}

void StoreController::FilterByEssence()
{
    _products = ProductsManager::Instance()->FilterByCategory(Category::ESSENCE);
    ShowTab(StoreFilter::Essence, "ID_9_2_STORE_HEADER_ESSENCE");
}

void StoreController::FilterByVault()
{
    _products = ProductsManager::Instance()->FilterByCategory(Category::VAULT);
    ShowTab(StoreFilter::Vault, "ID_9_2_STORE_HEADER_EMERALDS");
}

// Leaves `_products` alone, because the cells come from `_prismShop`. `ShowTab` has to run first:
// it activates all children of `ShopTimerWidget`, and `ShowVideoRefresh` may then have to hide the
// video group again.
void StoreController::FilterByPrism()
{
    ShowTab(StoreFilter::Prism, "ID_9_2_STORE_HEADER_PRISMS");
    ShowRefreshCost();
    ShowVideoRefresh();
    StoreUtilities::MarkPrismShopSeen();
}

void StoreController::FilterByRainbow()
{
    _products = ProductsManager::Instance()->FilterByCategory(Category::RAINBOW_ROAD);
    ShowTab(StoreFilter::Rainbow, "ID_BUTTON_PRISM_SHOP");
}

// Callers that change `_products` do so beforehand, as `RefreshButtons` tests whether it is empty.
// `_filter` changes before the list is marked dirty, so that the next cells are counted and made
// for the new tab.
void StoreController::ShowTab(StoreFilter filter, std::string_view headerId)
{
    _filter = filter;
    Header->SetText(Localize(headerId));
    ScrollView->SetDirty();
    TogglePrismFilter(filter == StoreFilter::Prism, filter == StoreFilter::Rainbow);
    RefreshButtons();
}

void StoreController::RefreshButtons()
{
    const std::pair<StoreFilter, Ref<ButtonBaseController>> tabs[] = {{StoreFilter::Specials, SpecialsButton},
        {StoreFilter::Essence, EssenceButton}, {StoreFilter::Vault, EmeraldsButton}, {StoreFilter::Prism, PrismsButton},
        {StoreFilter::Rainbow, RainbowButton}};
    for (const auto& [filter, button] : tabs)
        button->SetState(filter == _filter ? ButtonState::SELECTED : ButtonState::IDLE);
    NoSpecialsContainer->SetActive(_filter == StoreFilter::Specials && _products.IsEmpty());
    const auto billing = InAppPurchaseManager::Instance();
    // An empty Vault with working billing shows no notice. A missing purchase manager counts as
    // billing that is not available.
    NoBillingContainer->SetActive(
        _filter == StoreFilter::Vault && _products.IsEmpty() && !(billing && billing->IsBillingAvailable()));
}

void StoreController::TogglePrismFilter(bool on, bool isRainbow)
{
    for (const Ref<SceneObject>& part : ShopTimerWidget->Object()->Children())
        part->SetActive(on);
    // A countdown from an earlier visit must not finish on another tab: its callback calls this
    // method with `isRainbow` true, which would hide the prism shop's parts and could show the
    // event's group there.
    EventTimer->StopAllRoutines();
    const bool showsEvent = isRainbow && !IsEventLocked();
    RainbowGroup->SetActive(showsEvent);
    if (showsEvent)
        ShowEventState();
}

void StoreController::ShowEventState()
{
    // An end time of -1 means that no event is running; the text, the button and the timer then
    // turn to the next start. When the countdown ends, `TogglePrismFilter` leads back here and the
    // state is worked out afresh.
    const int64_t end = EventBattleUtility::GetRainbowEventEndTime();
    const bool isRunning = end != -1;
    EventText->SetText(Localize(isRunning ? "ID_23_2_PRISMSHOP_EVENT_ENDS_IN" : "ID_23_2_PRISMSHOP_EVENT_STARTS_IN"));
    EventButton->SetState(isRunning ? ButtonState::IDLE : ButtonState::DISABLED);

    // A time that has passed would expire inside `Init`, and come straight back here.
    const auto target = static_cast<double>(isRunning ? end : EventBattleUtility::GetNextRainbowStartTime());
    if (target > CurrentPlayer::ServerTime())
        EventTimer->Init(target, {this, [this] { TogglePrismFilter(false, true); }}, isRunning);
}

// Needs `_prismShop` to be set, which both callers have checked. When the shop's time is up the
// timer calls `Refresh`, and a good answer comes through here again with the next expiry.
void StoreController::ShowPrismShopTerms()
{
    ShopTimerWidget->Init(static_cast<double>(_prismShop->ExpiresAt), Reload(), true);
    ShowRefreshCost();
}

void StoreController::ShowRefreshCost()
{
    // `FilterByPrism` can be called before the first answer has arrived, when there is no shop and
    // so no price.
    if (_prismShop)
        RefreshCost->SetText(CurrencyText::Spaced(Consumables::Types::HardCurrency, _prismShop->RefreshPrice));
}

void StoreController::ShowVideoRefresh()
{
    WatchVideoGroup->SetActive(FyberUtils::IsFyberEnabled());
    if (!FyberUtils::IsFyberEnabled())
        return;
    const Ptr<InventoryToken> token = FyberUtils::GetFyberPrismShopResetToken();
    const bool mustWait = FyberUtils::IsOnCooldown(token);
    WatchVideoButton->SetState(mustWait ? ButtonState::DISABLED : ButtonState::IDLE);
    // `ExpiresAt` is read only while the token is on cooldown. The end of the wait calls
    // `Refresh`, and if the prism tab is still the current one, its redraw comes back here and
    // sets the button anew.
    if (mustWait)
        WatchVideoTimer->Init(static_cast<double>(token->ExpiresAt), Reload(), false);
    else
        WatchVideoTimer->TimeLabel->SetText(Localize("ID_BUTTON_FREEREFRESH"));
}

void StoreController::GoToEvent()
{
    const auto modes = GameModeManager::Instance();
    if (modes->CurrentModeType == GameModeType::EventCampaignMode)
        return Close();
    const Delegate<> close(this, [this] { Close(); });
    modes->SetMode(GameModeType::EventCampaignMode, New<EventCampaignModeConfig>(), close);
}

int StoreController::CellCount()
{
    if (_filter != StoreFilter::Prism)
        return _products.Count();
    // Zero until the shop has loaded. This also keeps `SetCell` from reaching into a null
    // `_prismShop`, as every index is then out of range.
    return _prismShop ? _prismShop->Products.Count() : 0;
}

// The template has to match the casts in `SetCell`: the daily one is used as a
// `PrismWidgetController`, the other two as a `ProductCell`. A tab with another kind of cell needs
// a change in both places.
std::string StoreController::GetCellPath(int /*index*/)
{
    if (_filter == StoreFilter::Prism)
        return CM::DAILY_WIDGET_TEMPLATE;
    return _filter == StoreFilter::Rainbow ? CM::EVENT_STORE_WIDGET_TEMPLATE : CM::STORE_WIDGET_TEMPLATE;
}

void StoreController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    // `Init` changes the tab ahead of the catalogue's answer, and the list may ask for cells of the old one meanwhile.
    if (index >= CellCount())
        return;
    if (_filter == StoreFilter::Prism) {
        cell.As<PrismWidgetController>()->Init(_prismShop->Products[index], {this, &StoreController::OnPurchasePrism},
            {this, &StoreController::OnPurchaseMultiplePrism});
    } else {
        cell.As<ProductCell>()->Init(_products[index], {this, &StoreController::OnPurchaseProduct}, Reload());
    }
}

}  // namespace UI

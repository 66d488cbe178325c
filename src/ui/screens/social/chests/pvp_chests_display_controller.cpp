/*
 * Fills the row of slots from the inventory and carries out what a tap on a chest asks for.
 * Refresh runs on REFRESH_PVP_CHEST_SLOTS and hands each slot a config along with
 * ChestActionHandler, which starts an unlock, buys or opens by state. Buying and opening share
 * BeginOpening, whose completion updates the local records and starts the reveal. The end of the
 * reveal fetches the inventory and broadcasts the refresh, which closes the circle. The top bar
 * stands still from the request until the reveal is over or the request fails.
 */
#include "ui/screens/social/chests/pvp_chests_display_controller.h"

#include "base/log.h"
#include "client/data/constants/template_paths.h"
#include "client/data/gamedata_manager.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "client/data/model/store/inventory.h"
#include "client/data/tables/constant_data.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "progression/character_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/loading/busy.h"
#include "ui/screens/campaign/map/map_chest.h"
#include "ui/screens/hub/home/global_top_bar_controller.h"
#include "ui/screens/hub/store/upsell_popup_controller.h"
#include "ui/screens/social/chests/pvp_chest_arrangement.h"
#include "ui/screens/social/chests/pvp_chest_prefs_helper.h"

#include <cmath>

namespace UI {

using namespace GameEventsConstants;

namespace {

using Prefs = PVPChestPrefsHelper;

constexpr int SecondsPerHour = 3600;

void Broadcast(std::string_view event)
{
    GameEventsManager::Instance()->BroadcastMessage(event);
}

}  // namespace

void PVPChestsDisplayController::Describe(base::Type<PVPChestsDisplayController>& type)
{
    type.Field("ChestSlotsGroup", &PVPChestsDisplayController::ChestSlotsGroup);
}

int PVPChestsDisplayController::GetScalingEmeraldCost(const PVPChestConfig& chest)
{
    // Without a running countdown there is no share to work out, and a TokenRefresh of zero would
    // make the division below one by zero.
    if (chest.Countdown <= 0 || chest.Product->TokenRefresh == 0)
        return chest.FullPrice();
    const auto secondsLeft = static_cast<float>(chest.Countdown - CurrentPlayer::ServerTime());
    const auto unlockSeconds = static_cast<float>(chest.Product->TokenRefresh * SecondsPerHour);
    // Rounded up, so a started unit costs a whole one. With a Price of 100, a TokenRefresh of 4
    // hours (14400 seconds) and 3700 seconds left, 370000 / 14400 is 25.7, which makes 26.
    return base::ToInt(std::ceil(secondsLeft * chest.Product->Price / unlockSeconds));
}

Ptr<InventoryToken> PVPChestsDisplayController::TimerToken()
{
    const Ptr<Inventory> inventory = InventoryManager::Instance()->Inventory();
    return inventory ? inventory->GetToken(Tables()->Constants->GetPVPChestTokenId()) : nullptr;
}

void PVPChestsDisplayController::OnEnabled()
{
    GameEventsManager::Instance()->RegisterListener(
        REFRESH_PVP_CHEST_SLOTS, this, &PVPChestsDisplayController::Refresh);
}

void PVPChestsDisplayController::OnDisabled()
{
    GameEventsManager::Instance()->UnregisterListener(
        REFRESH_PVP_CHEST_SLOTS, this, &PVPChestsDisplayController::Refresh);
}

void PVPChestsDisplayController::Refresh()
{
    _maxSlots = Tables()->Constants->GetMaxPVPChestSlots();
    // The slot objects are built anew just when their number changes; otherwise the existing ones
    // are given new configs.
    if (_chestSlots.Count() != _maxSlots)
        CreateSlots();

    const auto chests = InventoryManager::Instance()->GetPVPChestsConfig();
    const auto arranged
        = chests ? PVPChestArrangement::Arrange(*chests, _maxSlots) : PVPChestArrangement::Slots(_maxSlots);
    for (int slot = 0; slot < _maxSlots; ++slot) {
        // Slots with no chest get a fresh config instead of null, because the slot's Init reads
        // through the pointer.
        _chestSlots[slot]->Init(arranged[slot] ? arranged[slot] : New<PVPChestConfig>(),
            {this, &PVPChestsDisplayController::ChestActionHandler});
    }
}

void PVPChestsDisplayController::CreateSlots()
{
    ChestSlotsGroup->DestroyChildren();
    // The list must not keep references to the children destroyed above, and Refresh indexes it
    // from zero.
    _chestSlots.Clear();
    for (int slot = 0; slot < _maxSlots; ++slot) {
        _chestSlots.Add(
            UIManager::Create<PVPChestSlotController>(ConstantsManager::CM::PVP_CHEST_SLOT_TEMPLATE, ChestSlotsGroup));
        _chestSlots.back()->Object()->SetName("ChestSlot" + std::to_string(slot));
    }
}

bool PVPChestsDisplayController::AreSlotsFull() const
{
    return _chestSlots.All([](const auto& slot) { return slot->State() != PVPChestState::EMPTY; });
}

void PVPChestsDisplayController::ChestActionHandler(const Ptr<PVPChestConfig>& chestConfig, const std::string& rankId)
{
    switch (chestConfig->State) {
    case PVPChestState::EMPTY:
        return;
    case PVPChestState::IDLE:
        // A timer token means that some chest already holds the one unlock, so an idle chest can
        // then just be bought, at its full price.
        return TimerToken() ? BuyChestProduct(chestConfig, rankId, chestConfig->FullPrice()) : StartUnlock(chestConfig);
    case PVPChestState::OPENING:
        return BuyChestProduct(chestConfig, rankId, GetScalingEmeraldCost(*chestConfig));
    case PVPChestState::LOCKED:
        return BuyChestProduct(chestConfig, rankId, chestConfig->FullPrice());
    case PVPChestState::READY:
        return OpenChest(chestConfig, rankId);
    }
    base::LogError("Unhandled chest state: {}", static_cast<int>(chestConfig->State));
}

void PVPChestsDisplayController::StartUnlock(const Ptr<PVPChestConfig>& chest)
{
    const auto onAnswer = [chest](Ptr<ResponseError> error) {
        if (error)
            return;
        // Order matters: the sweep locks every record, and the next line then marks this chest as
        // opening. The other way round, it would be locked as well.
        Prefs::SetAllChestStates(PVPChestState::LOCKED);
        // The record's own Slot stays 0 here; the slot number passed as the key is the one that
        // counts.
        Prefs::StoreChestSlotPrefs(chest->Slot, {.ChestId = chest->Product->ID, .State = PVPChestState::OPENING});
        Broadcast(REFRESH_PVP_CHEST_SLOTS);
    };
    ProductsManager::Instance()->StartPVPChestTimer(
        chest->Product->RecipeName, chest->Product->ID, BusyUntil(this, onAnswer));
}

void PVPChestsDisplayController::BuyChestProduct(const Ptr<PVPChestConfig>& chest, const std::string& rankId, int price)
{
    // The price serves for this check and for the upsell; neither request below is given it. A
    // balance equal to the price is enough.
    if (CurrentPlayer::Stat()->TotalPremiumCurrency() < price) {
        Broadcast(ON_PVP_CHEST_OPENING);
        return UpsellPopupController::Open()->Init(UpsellState::BuyHardCurrency, false, price, {});
    }
    // Countdown chooses the request: a chest whose timer has been started goes through the timer
    // purchase, the others through the ordinary one.
    if (chest->Countdown <= 0)
        ProductsManager::Instance()->CallBuyProduct(chest->Product, false, {}, BeginOpening(*chest, rankId));
    else
        ProductsManager::Instance()->BuyPVPChestWithTimer(chest->Product, BeginOpening(*chest, rankId));
}

void PVPChestsDisplayController::OpenChest(const Ptr<PVPChestConfig>& chest, const std::string& rankId)
{
    // The token must name this very chest. If it is missing or names another, nothing is sent, and
    // since BeginOpening is not called either, the top bar keeps updating.
    if (const Ptr<InventoryToken> token = TimerToken(); token && token->ReferenceId == chest->Product->ID)
        ProductsManager::Instance()->CallBuyProduct(
            chest->Product, true, {}, BeginOpening(*chest, rankId), OpenUnconfirmedMessage);
}

ProductsManager::DropsCompletion PVPChestsDisplayController::BeginOpening(
    const PVPChestConfig& chest, const std::string& rankId)
{
    // This runs while the request's arguments are being built, so the team and characters are
    // stored before the request can change them.
    CharacterManager::Instance()->StoreOldTeamConfig();
    CharacterManager::Instance()->StoreCurrentCharacters();
    ToggleTopBarUpdating(false);
    // The chest is captured by value: the answer is judged by the slot and state it had when the
    // request was made, even if a refresh has replaced the config since.
    return BusyUntil(this, [this, chest, rankId](Ptr<ResponseError> error, Ptr<ProductDropWrapper> answer) {
        if (error)
            return ToggleTopBarUpdating(true);
        Prefs::DeleteChestSlotPrefs(chest.Slot);
        // A ready chest was the one that held the unlock, so the rest become free to start. After
        // a locked chest is bought while another's token remains, the other records keep their
        // states.
        if (chest.State == PVPChestState::READY || !TimerToken())
            Prefs::SetAllChestStates(PVPChestState::IDLE);
        // The records above are settled even if this screen has gone; the reveal needs it alive.
        if (IsAlive())
            OnSuccessfulResponse(rankId, *answer);
    });
}

void PVPChestsDisplayController::OnSuccessfulResponse(const std::string& rankId, const ProductDropWrapper& answer)
{
    Broadcast(ON_PVP_CHEST_OPENING);
    CampaignMap::MapChest::Show(rankId, {answer.Drops.begin(), answer.Drops.end()}, UILayer::POPUP,
        {this, &PVPChestsDisplayController::OnRevealComplete});
}

void PVPChestsDisplayController::OnRevealComplete()
{
    // Stats may move again now that the drops have been shown. The slots wait for the new
    // inventory, and if fetching it fails, no refresh is sent.
    ToggleTopBarUpdating(true);
    InventoryManager::Instance()->GetInventory(BusyUntil(this, [](Ptr<ResponseError> error, Ptr<Inventory>) {
        if (!error)
            Broadcast(REFRESH_PVP_CHEST_SLOTS);
    }));
}

void PVPChestsDisplayController::ToggleTopBarUpdating(bool updating)
{
    if (!_topBar)
        return;
    _topBar->ToggleUpdateUserStats(updating);
    // Catches up at once with what changed while the bar stood still.
    if (updating)
        _topBar->OnStatsUpdated();
}

}  // namespace UI

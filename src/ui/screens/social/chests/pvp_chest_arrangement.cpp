/*
 * Decides which chest stands in which slot and in what state. `Arrange` first restores the
 * recorded slots, then puts the remaining chests into free ones; if either step fails, it lays out
 * all the chests afresh in inventory order. `Judge` works out each state from the inventory's
 * token and `_locked`, so the order in which slots are visited matters.
 */
#include "ui/screens/social/chests/pvp_chest_arrangement.h"

#include "base/log.h"
#include "client/data/model/current_player.h"
#include "client/data/model/store/inventory.h"
#include "ui/screens/social/chests/pvp_chest_prefs_helper.h"

namespace UI {

namespace {

using Prefs = PVPChestPrefsHelper;

/// No time, but positive: it has an idle chest bought as a timed one.
constexpr int IdleCountdown = 5;

// A slot whose record names a chest that is no longer owned does not count as free, so
// `PlaceNewcomers` passes over it.
bool IsFree(int slot)
{
    const Ptr<Prefs::Config> record = Prefs::GetChestSlotPrefs(slot);
    return !record || record->State == PVPChestState::EMPTY;
}

}  // namespace

PVPChestArrangement::PVPChestArrangement(const InventoryManager::PVPChestsConfig& chests, int slotCount)
    : _chests(chests)
    , _unplaced(chests.ActiveChests)
    , _slots(slotCount)
{
}

PVPChestArrangement::Slots PVPChestArrangement::Arrange(const InventoryManager::PVPChestsConfig& chests, int slotCount)
{
    // Surplus chests are only logged here. They cannot all be placed, so `LayOutInOrder` follows,
    // and the chests past the last slot are left out.
    if (chests.ActiveChests.Count() > slotCount)
        base::LogError("User has more than allowed slots");

    PVPChestArrangement arrangement(chests, slotCount);
    if (!arrangement.RestoreRecorded() || !arrangement.PlaceNewcomers())
        arrangement.LayOutInOrder();
    return arrangement._slots;
}

bool PVPChestArrangement::RestoreRecorded()
{
    const Ptr<Prefs::Config> opening = Prefs::GetSlotPrefsByState(PVPChestState::OPENING);
    for (int slot = 0; slot < _slots.Count(); ++slot) {
        const Ptr<Prefs::Config> record = Prefs::GetChestSlotPrefs(slot);
        const auto chest = _unplaced.Find([&](const auto& owned) { return record && owned->ID == record->ChestId; });
        if (!chest)
            continue;
        // Two slots may hold the same product, and the token matches both. With the opening record
        // in slot 2, slots 0, 1 and 3 are judged as locked, and only slot 2 can claim the timer.
        if (opening)
            _locked = opening->Slot != slot;
        _slots[slot] = Judge(chest, slot);
        if (_slots[slot]->State != record->State)
            return false;
        _unplaced.Remove(chest);
    }
    return true;
}

bool PVPChestArrangement::PlaceNewcomers()
{
    for (int slot = 0; slot < _slots.Count() && !_unplaced.IsEmpty(); ++slot) {
        if (IsFree(slot))
            Place(_unplaced.TakeAt(0), slot);
    }
    return _unplaced.IsEmpty();
}

void PVPChestArrangement::LayOutInOrder()
{
    // No error: a timer that runs out while the player is away leads here.
    base::LogWarning("<color=orange>Setting up default chests because a de-sync was detected between inventory and "
                     "player prefs!</color>");
    // The failed attempt may have left this set, which would lock each chest, the timed one
    // included.
    _locked = false;
    for (int slot = 0; slot < _slots.Count(); ++slot) {
        if (_chests.ActiveChests.HasIndex(slot)) {
            Place(_chests.ActiveChests[slot], slot);
        } else {
            _slots[slot] = {};
            Prefs::DeleteChestSlotPrefs(slot);
        }
    }
}

void PVPChestArrangement::Place(const Ptr<Product>& chest, int slot)
{
    _slots[slot] = Judge(chest, slot);
    Prefs::StoreChestSlotPrefs(slot, {.ChestId = chest->ID, .State = _slots[slot]->State});
}

// The first chest that matches the token takes the timer and sets `_locked`, so chests judged
// after it come out `LOCKED`, even those of the same product. At the exact expiry time a chest is
// already `READY`. An `OPENING` chest gets the expiry time itself as its countdown, not the time
// left.
Ptr<PVPChestConfig> PVPChestArrangement::Judge(const Ptr<Product>& chest, int slot)
{
    const auto as = [&](PVPChestState state, int countdown = 0) {
        return New<PVPChestConfig>(PVPChestConfig{state, countdown, chest, slot});
    };
    const Ptr<InventoryToken>& token = _chests.ChestToken;
    const bool isTimed = token && token->ReferenceId == chest->ID;
    if (_locked || (_chests.TimerInProgress && !isTimed))
        return as(PVPChestState::LOCKED);
    if (!isTimed)
        return as(PVPChestState::IDLE, IdleCountdown);

    _locked = true;
    const bool isReady = CurrentPlayer::ServerTime() >= token->ExpiresAt;
    return isReady ? as(PVPChestState::READY) : as(PVPChestState::OPENING, token->ExpiresAt);
}

}  // namespace UI

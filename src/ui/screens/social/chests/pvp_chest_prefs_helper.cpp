/*
 * Keeps one JSON record for each chest slot in the device's preferences. All access goes through
 * the four user functions at the end, which put the player's name before the key, so that accounts
 * on one device have separate records. `PVPChestArrangement` reads these records to put chests
 * back where they were.
 */
#include "ui/screens/social/chests/pvp_chest_prefs_helper.h"

#include "base/json_binding.h"
#include "client/client_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/gamedata_manager.h"
#include "client/data/model/account/user.h"
#include "client/data/tables/constant_data.h"
#include "platform/storage/preferences.h"

namespace UI {

namespace Preferences = platform::Preferences;

namespace {

std::string SlotKey(int slot)
{
    return ConstantsManager::CM::PVP_CHEST_SLOT_PREF_PREFIX + std::to_string(slot);
}

// Without a client there is no name to add, and the bare key is used.
std::string UserKey(const std::string& key)
{
    const Ref<ClientManager> client = ClientManager::Instance();
    return client ? client->User()->Nickname + key : key;
}

int SlotCount()
{
    return Tables()->Constants->GetMaxPVPChestSlots();
}

}  // namespace

void PVPChestPrefsHelper::Config::Describe(base::Type<Config>& type)
{
    type.Field("ChestId", &Config::ChestId).Field("State", &Config::State).Field("Slot", &Config::Slot);
}

Ptr<PVPChestPrefsHelper::Config> PVPChestPrefsHelper::GetChestSlotPrefs(int slot)
{
    const std::string stored = GetUserPrefString(SlotKey(slot));
    if (stored.empty())
        return {};
    try {
        return base::ParseJson<Ptr<Config>>(stored);
    } catch (const base::Error&) {
        // An unreadable record counts as none, so the arrangement treats the slot as free instead
        // of failing.
        return {};
    }
}

void PVPChestPrefsHelper::StoreChestSlotPrefs(int slot, const Config& record)
{
    SetUserPrefString(SlotKey(slot), base::ToJson(record).Write());
}

void PVPChestPrefsHelper::DeleteChestSlotPrefs(int slot)
{
    // Avoids a needless write to storage for a slot without a record.
    if (UserPrefsHasKey(SlotKey(slot)))
        DeleteUserPrefString(SlotKey(slot));
}

void PVPChestPrefsHelper::SetAllChestStates(PVPChestState state)
{
    for (int slot = 0; slot < SlotCount(); ++slot) {
        // Slots without a record are skipped, so no records are made for them.
        if (const Ptr<Config> record = GetChestSlotPrefs(slot)) {
            record->State = state;
            StoreChestSlotPrefs(slot, *record);
        }
    }
}

// Returns the first match in slot order. A slot without a record does not match, even for `EMPTY`.
Ptr<PVPChestPrefsHelper::Config> PVPChestPrefsHelper::GetSlotPrefsByState(PVPChestState state)
{
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (const Ptr<Config> record = GetChestSlotPrefs(slot); record && record->State == state) {
            // The slot is taken from the key, because `PVPChestArrangement::Place` stores records
            // without setting it, and `RestoreRecorded` relies on it.
            record->Slot = slot;
            return record;
        }
    }
    return {};
}

std::string PVPChestPrefsHelper::GetUserPrefString(const std::string& key)
{
    return Preferences::GetString(UserKey(key));
}

void PVPChestPrefsHelper::SetUserPrefString(const std::string& key, const std::string& value)
{
    Preferences::SetString(UserKey(key), value);
    // Saved at once, so that the record does not wait for a later save.
    Preferences::Save();
}

bool PVPChestPrefsHelper::UserPrefsHasKey(const std::string& key)
{
    return Preferences::HasKey(UserKey(key));
}

void PVPChestPrefsHelper::DeleteUserPrefString(const std::string& key)
{
    Preferences::DeleteKey(UserKey(key));
    Preferences::Save();
}

}  // namespace UI

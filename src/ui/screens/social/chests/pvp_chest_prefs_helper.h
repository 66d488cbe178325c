#pragma once

#include "ui/screens/social/chests/pvp_chest_config.h"

namespace UI {

/// Remembers, for each player of this device, which chest lies in which slot. The server does not know.
class PVPChestPrefsHelper {
public:
    struct Config {
        static void Describe(base::Type<Config>& type);

        std::string ChestId;  ///< The product's id.
        PVPChestState State = PVPChestState::EMPTY;
        int Slot = 0;  ///< Not to be trusted: the key tells the slot.
    };

    /// Empty without a record that can be read.
    static Ptr<Config> GetChestSlotPrefs(int slot);
    static void StoreChestSlotPrefs(int slot, const Config& record);
    static void DeleteChestSlotPrefs(int slot);
    static void SetAllChestStates(PVPChestState state);
    /// The record of the lowest slot in that state, with its true `Slot`.
    static Ptr<Config> GetSlotPrefsByState(PVPChestState state);

    // These put the player's nickname before the key, and save at once.
    static std::string GetUserPrefString(const std::string& key);
    static void SetUserPrefString(const std::string& key, const std::string& value);
    static bool UserPrefsHasKey(const std::string& key);
    static void DeleteUserPrefString(const std::string& key);
};

}  // namespace UI

#pragma once

#include "base/ptr.h"

class RenderProfile;

/// The graphics level that the player has chosen, from 0 up. Once stored, it replaces the server's profile.
class PlayerGFXLevel {
public:
    static constexpr int NumPlayerGFXLevelSettings = 7;
    static constexpr auto kPlayerGFXLevelSetting = "PlayerGFXLevelSetting";

    static int CurrentPlayerGFXLevel();
    static void SetCurrentPlayerGFXLevel(int level);
    /// Reads the stored level or, without one, that of the active profile.
    static void Load();
    static void Save();
    static void Delete();
    /// Saves the level and puts its profile in force.
    static void Apply();

    static bool IsValidLevelStored();
    /// Goes by the profile's name; -1 for one that it does not know.
    static int GetGFXLevelFromProfile(const RenderProfile& profile);
    /// Empty unless a valid level is stored.
    static Ptr<RenderProfile> GetProfileFromStoredLevel();
};

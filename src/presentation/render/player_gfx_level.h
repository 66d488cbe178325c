#pragma once

/// The graphics level that the player has chosen, from 0 up.
class PlayerGFXLevel {
public:
    static constexpr int NumPlayerGFXLevelSettings = 7;
    static constexpr auto kPlayerGFXLevelSetting = "PlayerGFXLevelSetting";

    static int CurrentPlayerGFXLevel();
    static void SetCurrentPlayerGFXLevel(int level);
    /// Reads the stored level or, without one, that of the active profile.
    static void Load();
    static void Save();
    /// Saves the level and puts its profile in force.
    static void Apply();
};

/*
 * Keeps the player's graphics level, stores it in the preferences and turns it into a render
 * profile. Load takes the level from the stored setting or, failing that, derives it from the
 * server's profile. Apply stores the level, builds the matching preset and passes the profile to
 * RenderManager. The order matters there, because the preset is chosen by the stored number and
 * not by currentLevel.
 */
#include "presentation/render/player_gfx_level.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/frame.h"
#include "platform/storage/preferences.h"
#include "presentation/render/render_manager.h"
#include "presentation/render/render_profile_manager.h"

#include <array>

namespace Preferences = platform::Preferences;

namespace {

// These numbers are stored in the preferences and also index Presets, so both lists must keep the
// same order. Moving an entry would change what an already stored level means.
enum Level { Lowest, Low, Medium, High, Highest720, Highest, HighestPlusShadows };

// The size is fixed by NumPlayerGFXLevelSettings. If that grows without a new row, the last entry
// is a null pointer that IsValidLevelStored would still accept.
constexpr std::array<void (RenderProfile::*)(), PlayerGFXLevel::NumPlayerGFXLevelSettings> Presets{
    &RenderProfile::Lowest,
    &RenderProfile::Low,
    &RenderProfile::Medium,
    &RenderProfile::High,
    &RenderProfile::Highest_720,
    &RenderProfile::Highest,
    &RenderProfile::HighestPlusShadows,
};

int currentLevel = 0;

const engine::ShutdownStep ForgetLevel{[] { currentLevel = 0; }};

}  // namespace

int PlayerGFXLevel::CurrentPlayerGFXLevel()
{
    return currentLevel;
}

void PlayerGFXLevel::SetCurrentPlayerGFXLevel(int level)
{
    currentLevel = level;
    Preferences::Save();
}

void PlayerGFXLevel::Load()
{
    const Ref<RenderProfileManager> profiles = RenderProfileManager::Instance();
    // The player's stored choice wins over the server's profile. With neither, currentLevel stays
    // as it was.
    if (Preferences::HasKey(kPlayerGFXLevelSetting))
        SetCurrentPlayerGFXLevel(Preferences::GetInt(kPlayerGFXLevelSetting));
    else if (profiles && profiles->ServerProfile)
        SetCurrentPlayerGFXLevel(GetGFXLevelFromProfile(*profiles->ServerProfile));
    else  // The options can be opened before the server has answered.
        base::LogWarning("No player gfx level setting found.  No render profile found.");
}

void PlayerGFXLevel::Save()
{
    Preferences::SetInt(kPlayerGFXLevelSetting, currentLevel);
    Preferences::Save();
}

void PlayerGFXLevel::Delete()
{
    Preferences::DeleteKey(kPlayerGFXLevelSetting);
}

void PlayerGFXLevel::Apply()
{
    Save();
    Ptr<RenderProfile> profile = GetProfileFromStoredLevel();
    if (const Ref<RenderProfileManager> profiles = RenderProfileManager::Instance()) {
        // A valid preset takes the place of the server's profile, so whoever reads ServerProfile
        // later gets the player's choice. Without one, the profile already there is applied.
        if (profile)
            profiles->ServerProfile = profile;
        profile = profiles->ServerProfile;
    }
    if (!profile) {
        base::LogError("No valid profile to Apply.");
        return;
    }
    // By now the level is stored and ServerProfile is up to date, so the choice is kept even when
    // there is nothing to set up.
    if (!RenderManager::Instance())
        return;
    RenderManager::SetupShadersFromRenderProfile(*profile);
    RenderManager::SetupResolutionFromRenderProfile(*profile);
    RenderManager::SetupAnyCameraFromRenderProfile(*profile, false);
    RenderManager::SetupSceneFromRenderProfile(*profile);
}

bool PlayerGFXLevel::IsValidLevelStored()
{
    // The default of -1 makes a missing key fail the range test below.
    const int level = Preferences::GetInt(kPlayerGFXLevelSetting, -1);
    return level >= 0 && level < NumPlayerGFXLevelSettings;
}

int PlayerGFXLevel::GetGFXLevelFromProfile(const RenderProfile& profile)
{
    constexpr int Lines720 = 720;
    const auto isNamed = [&profile](std::string_view part) { return base::Contains(profile._id, part); };

    // The first match wins, so the order of these tests counts. An id with "Lowest" also contains
    // "Low", just as "Highest" contains "High", so the longer name has to be ruled out first.
    if (isNamed("Low"))
        return isNamed("Lowest") ? Lowest : Low;
    if (isNamed("Mid") || isNamed("Medium"))
        return High;  // The server's middle tier is meant to show as this one.
    // Shadows decide before the height does: a 720 line profile with them is HighestPlusShadows,
    // and without them Highest720.
    if (isNamed("Highest") && profile.postfx_shadows)
        return HighestPlusShadows;
    if (isNamed("Highest"))
        return profile.ScreenHeight() == Lines720 ? Highest720 : Highest;
    if (isNamed("High"))
        return High;
    if (isNamed("Ultra") || isNamed("Windows"))
        return HighestPlusShadows;
    base::LogError("Profile id is unrecognized.  Unable to get valid gfx level index.");
    // Once Apply has stored it, this fails IsValidLevelStored, so no preset is made and the
    // server's profile stays in use.
    return -1;
}

Ptr<RenderProfile> PlayerGFXLevel::GetProfileFromStoredLevel()
{
    if (!Preferences::HasKey(kPlayerGFXLevelSetting)) {
        base::LogWarning("No player GFX level found...");
        return nullptr;
    }
    if (!IsValidLevelStored()) {
        base::LogError("Unknown GFX level!");
        return nullptr;
    }
    const Ptr<RenderProfile> profile = New<RenderProfile>();
    // The test above has kept the number within the table. A stored 3 calls High on the new
    // profile.
    std::invoke(Presets.at(Preferences::GetInt(kPlayerGFXLevelSetting)), *profile);
    return profile;
}

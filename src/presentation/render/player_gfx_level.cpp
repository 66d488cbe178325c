#include "presentation/render/player_gfx_level.h"

#include "base/not_built.h"
#include "platform/storage/preferences.h"

namespace {

int currentLevel = 0;

}  // namespace

int PlayerGFXLevel::CurrentPlayerGFXLevel()
{
    return currentLevel;
}

void PlayerGFXLevel::SetCurrentPlayerGFXLevel(int level)
{
    currentLevel = level;
}

void PlayerGFXLevel::Load()
{
    NOT_BUILT();
    currentLevel = platform::Preferences::GetInt(kPlayerGFXLevelSetting);
}

void PlayerGFXLevel::Save()
{
    platform::Preferences::SetInt(kPlayerGFXLevelSetting, currentLevel);
    platform::Preferences::Save();
}

void PlayerGFXLevel::Apply()
{
    NOT_BUILT();
    Save();
}

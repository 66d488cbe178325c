#include "app/modes/game_mode_manager.h"

#include "base/not_built.h"

void GameModeManager::SetMode(GameModeType, Ptr<base::Object>, std::function<void()>, bool)
{
    NOT_BUILT();
}

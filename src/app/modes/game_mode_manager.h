#pragma once

#include "base/enum.h"
#include "engine/scene/singleton.h"

/// Switches between the full-screen areas of the game.
class GameModeManager : public Singleton<GameModeManager> {
public:
    enum class GameModeType {
        TitleScreenMode,
        MainMode,
        BattleMode,
        CampaignMode,
        EventCampaignMode,
        BookMode,
        CharacterManagementMode,
        GuildMode,
        PVPMode,
        ProtoMode,
        Undefined,
        AutomationMode,
        FizzChatMode,
    };

    void SetMode(GameModeType type, Ptr<base::Object> data, std::function<void()> onFadedOut, bool forceLoad);
    Ref<SceneObject> GameModeObject() const { return currentGameMode; }

    /// The mode that is live, or being switched to.
    GameModeType CurrentModeType = GameModeType::Undefined;

private:
    Ref<SceneObject> currentGameMode;
};
DESCRIBE_ENUM(GameModeManager::GameModeType, TitleScreenMode, MainMode, BattleMode, CampaignMode, EventCampaignMode,
    BookMode, CharacterManagementMode, GuildMode, PVPMode, ProtoMode, Undefined, AutomationMode, FizzChatMode);

using GameModeType = GameModeManager::GameModeType;

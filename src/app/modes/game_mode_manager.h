#pragma once

#include "base/enum.h"
#include "engine/scene/singleton.h"

class GameMode;

namespace QEL::Stavik::UI {
class WindowController;
}

/// Switches between the full-screen areas of the game, behind the loading view.
class GameModeManager : public Singleton<GameModeManager> {
public:
    /// Each name is also that of the mode's class and template.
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
        AutomationMode,  ///< Reserved: it has no class.
        FizzChatMode,
    };

    /// `onFadedOut` runs once the screen is covered. Unless forced, a switch to the current mode does nothing, and one
    /// that finds another running by then is dropped. A forced one abandons the running switch where it stands.
    void SetMode(
        GameModeType gt, Ptr<base::Object> data = {}, std::function<void()> onFadedOut = {}, bool forceLoad = false);
    /// A forced switch from a window that leads to the mode: the window stays until the screen is covered.
    void SetModeFrom(const Ref<QEL::Stavik::UI::WindowController>& window, GameModeType gt, Ptr<base::Object> data);

    /// The live mode's object. Empty until the first switch has made it.
    Ref<SceneObject> GameModeObject() const { return currentGameMode; }
    /// From the moment that the screen is covered until the new mode is ready.
    bool IsBusy() const { return isBusy; }

    /// The mode that is live, or being switched to, and the config that it was given.
    GameModeType CurrentModeType = GameModeType::Undefined;
    Ptr<base::Object> CurrentModeData;

protected:
    void OnCreated() override { Object()->KeepAcrossScenes(); }

private:
    void StartSetMode(GameModeType gt, Ptr<base::Object> data, bool forceLoad);
    Routine Switch(Ref<SceneObject> modeTemplate, Ptr<base::Object> data);
    Ref<GameMode> CreateMode(const Ref<SceneObject>& modeTemplate, Ptr<base::Object> data);
    void GiveUpSwitch();
    void ReportSwitch() const;

    Ref<SceneObject> currentGameMode;
    bool isBusy = false;
    /// When the newest switch was requested, on the fixed-step clock.
    float _startTimestamp = 0;
};

DESCRIBE_ENUM(GameModeManager::GameModeType, TitleScreenMode, MainMode, BattleMode, CampaignMode, EventCampaignMode,
    BookMode, CharacterManagementMode, GuildMode, PVPMode, ProtoMode, Undefined, AutomationMode, FizzChatMode);

using GameModeType = GameModeManager::GameModeType;

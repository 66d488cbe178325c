#pragma once

#include "base/enum.h"
#include "engine/scene/component.h"

/// The developer launcher: it picks the server and the debug switches, remembers them, and starts the game.
class SelectorMenu : public Component {
public:
    enum class SelectedServer { DEV_3, DEV_4, DEV_5, STAGING, LOCAL, LOADTEST, PROD };

    /// Of the screen's height.
    static constexpr float BUTTON_HEIGHT_MOD = 0.15f;

    static std::string GetServerURI(SelectedServer server);
    static std::string GetProductionServerURI();
    static void ToggleInactive();
    /// Forgets every preference, the game's own too.
    static void DeleteData();
    void SaveCurrentSelections() const;

    static void StartPrototype();
    static void StartAutomation();
    static void StartQuickStart();
    static void StartBattleSim();
    static void StartArena();
    static void StartDemo();
    static void StartGame();

    SelectedServer currentServer = SelectedServer::DEV_5;

protected:
    void OnStarted() override;
    void Tick() override;

private:
    void LoadSelections();
    void UseCurrentServer() const;

    void DrawLanguagePage();
    void DrawGameplayPage();
    void DrawMainPage();
    void DrawServerRow();
    void DrawProductionColors() const;
    void DrawTransportRow() const;
    void DrawStartRow() const;
    void DrawSettingsRow();
    void DrawLocalAddress() const;

    std::string _username;
    bool _gameplaySettings = false;
    bool _locSettings = false;
};

DESCRIBE_ENUM(SelectorMenu::SelectedServer, DEV_3, DEV_4, DEV_5, STAGING, LOCAL, LOADTEST, PROD);

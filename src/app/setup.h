#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

/// Takes the application from its first frame to the first playable screen, and there again after each later login.
/// Its switches hold for the whole run; the developer launcher changes some of them.
class Setup : public Component {
public:
    /// The object that carries this and every manager.
    static constexpr auto CoreObjectName = "ClientManager";

    static void Describe(base::Type<Setup>& type);

    /// Adds the managers that a login needs beside those of `Core`, unless the object has them.
    static void AddManagers(const Ref<SceneObject>& host);
    /// False while the game is played without a server.
    /// The launcher's demo logs in for the game data, and then plays as offline as the others.
    static bool ShouldCallServer() { return !OfflineMode && !LoadQuickStart && !LoadAutomation && !LoadDemo; }
    /// Passes exceptions on to the crash reporter. Safe on any thread.
    static void HandleLog(const base::LogEntry& entry);

    /// The expansion file is in place, so start-up can go on.
    void PlaySplash() { StartRoutine(Splash()); }
    /// Calls back once the terms that the player's country demands, if any, have been accepted.
    void ValidateToS(std::function<void()> cb);
    void ToSAccept();
    /// A login has finished.
    void OnClientDataDownloaded();

    /// The normal game, which logs in from the title screen.
    static inline bool LoadPrototypeOnStart = true;
    /// Ask the server for a running live match to rejoin.
    static inline bool ReconnectMatch = true;
    /// Not consulted: the game data enables telemetry, event by event.
    static inline bool enableTelemetry = true;
    /// The tutorial is on.
    static inline bool FTEEnabled = true;
    /// There is no login.
    static inline bool OfflineMode = false;
    /// Do not wait for the welcome jingle.
    static inline bool LoadQuickStart = false;
    static inline bool LoadAutomation = false;
    static inline bool LoadPrototypeArena = false;
    static inline bool LoadBattleSim = false;
    static inline bool LoadDemo = false;
    /// Send every request over HTTPS, and open no socket.
    static inline bool ForceHTTP = false;
    /// Wait for the socket before logging in.
    static inline bool ForceSocketIO = false;
    /// Ask the server for tokens that expire after a few minutes.
    static inline bool ServerDebugSlowAndErrorsEnabled = false;
    /// List the achievements whose prerequisite is unmet, too.
    static inline bool ShowAllQuests = false;
    static inline bool GodMode = false;
    /// Which sign-in the player picked in the login options.
    static inline bool FacebookLogin = false;
    static inline bool GameCenterLogin = false;
    /// Stands in for the device's locale unless it is empty.
    static inline std::string DebugLocale;
    static inline std::string DebugUser;
    static inline bool useOldHub = false;
    static inline bool inactiveEnvironment = false;
    static inline bool isPointingToGreenEnv = false;

    /// The game was started the normal way; false in a scene that previews effects or cameras.
    static inline bool fromMenu = false;
    /// Start-up has come as far as choosing the first mode.
    static inline bool mainGame = false;
    static inline bool hasIntroMoviePlayed = false;
    /// The attribution service has reported, with or without an attribution.
    static inline bool AttributionReady = false;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroyed() override;

private:
    Routine Splash();
    void LetsGo();
    Routine BeginSetup();
    static void StartAdjust();
    void CheckOfflineConsent();
    static void OnAcceptConsent();
    static void StartGame();

    Routine CheckSubsystems();
    static Routine LoadContentBundles();
    static Routine WaitForJingle();
    static void RejoinMatchOrOpenHub();
    /// For a start from the developer launcher's arena, demo, quick start or automation.
    static void OpenPrototypeScreen(const std::string& window);
    static void EnterTutorial();
    static void OnIntroMovieEnded(bool skipped);

    std::function<void()> tosDelegate;
    RoutineHandle _subsystemCheck;
};

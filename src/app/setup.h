#pragma once

#include "engine/scene/component.h"

/// Starts the application. Its switches hold for the whole run; the developer launcher changes some of them.
class Setup : public Component {
public:
    /// Adds the managers that a login needs beside those of `Core`, unless the object has them.
    static void AddManagers(const Ref<SceneObject>& host);

    /// False while the game is played without a server.
    static bool ShouldCallServer() { return !OfflineMode && !LoadQuickStart && !LoadAutomation; }

    /// The tutorial is on.
    static inline bool FTEEnabled = true;
    /// There is no login.
    static inline bool OfflineMode = false;
    static inline bool LoadQuickStart = false;
    static inline bool LoadAutomation = false;
    static inline bool LoadDemo = false;
    /// The game was started the normal way; false in a scene that previews effects or cameras.
    static inline bool fromMenu = false;
    /// Start-up has reached the choice of the first mode.
    static inline bool mainGame = false;
    /// Send every request over HTTPS, and open no socket.
    static inline bool ForceHTTP = false;
    /// Wait for the socket before logging in.
    static inline bool ForceSocketIO = false;
    /// Ask the server for tokens that expire after a few minutes.
    static inline bool ServerDebugSlowAndErrorsEnabled = false;
    /// List the achievements whose prerequisite is unmet, too.
    static inline bool ShowAllQuests = false;
    /// Stands in for the device's locale unless it is empty.
    static inline std::string DebugLocale;
    /// The attribution service has reported, with or without an attribution.
    static inline bool AttributionReady = false;
};

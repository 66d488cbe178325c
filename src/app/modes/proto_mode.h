#pragma once

#include "app/modes/base_mode_config.h"
#include "app/modes/game_mode.h"

/// The bare hub scene, as a backdrop for the developers' prototype screens.
class ProtoMode : public GameMode {
public:
    struct Config : BaseModeConfig {
        /// The prototype screen that the scene is meant to open.
        std::string WindowToLoad;
        bool UseFader = true;
    };

    static constexpr auto ArenaScreen = "ProtoArenaScreen";
    static constexpr auto QuickStartScreen = "QuickStartScreen";
    static constexpr auto AutomationScreen = "AutomationScreen";
    static constexpr auto DemoScreen = "DemoMode";

    /// The prototype screen that a start from the developer launcher leads to; empty for the game itself.
    static std::string LauncherWindow();

    Routine OnLoad() override;
    Routine OnUnload() override;
    /// Opens the prototype screen that the config names.
    void OnReady() override;
    Routine FadeIn() override { return UsesFader() ? UncoverScreen() : SkipFade(); }
    Routine FadeOut() override { return UsesFader() ? CoverScreen() : SkipFade(); }

    /// A window that closes with the mode.
    Ref<SceneObject> hub;

private:
    bool UsesFader() const { return !_config || _config->UseFader; }
    static Routine SkipFade() { co_await NextFrame(); }

    Ptr<Config> _config;
};

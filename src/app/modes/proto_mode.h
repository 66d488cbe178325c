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

    Routine OnLoad() override;
    Routine OnUnload() override;
    void OnReady() override {}
    Routine FadeIn() override { return UsesFader() ? UncoverScreen() : SkipFade(); }
    Routine FadeOut() override { return UsesFader() ? CoverScreen() : SkipFade(); }

    /// A window that closes with the mode.
    Ref<SceneObject> hub;

private:
    bool UsesFader() const { return !_config || _config->UseFader; }
    static Routine SkipFade() { co_await NextFrame(); }

    Ptr<Config> _config;
};

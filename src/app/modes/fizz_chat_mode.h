#pragma once

#include "app/modes/fizz_chat_mode_config.h"
#include "app/modes/game_mode.h"

/// The hosted chat rooms, over the shared menu scene. Its template carries the screens' `FizzMainController`.
class FizzChatMode : public GameMode {
public:
    using Config = FizzChatModeConfig;

    Routine OnLoad() override;
    Routine OnUnload() override;
    void OnReady() override {}
    Routine FadeIn() override { return UncoverScreen(); }
    Routine FadeOut() override { return CoverScreen(); }

private:
    Ptr<Config> _config;
};

#pragma once

#include "app/modes/game_mode.h"
#include "app/modes/guild_mode_config.h"

/// The guild area, over the menu scene. Its template carries `GuildMainController`, which picks the guild's screen.
class GuildMode : public GameMode {
public:
    using Config = GuildModeConfig;

    Routine OnLoad() override;
    Routine OnUnload() override;
    void OnReady() override {}
    Routine FadeIn() override { return UncoverScreen(); }
    Routine FadeOut() override { return CoverScreen(); }

private:
    Ptr<Config> _config;
};

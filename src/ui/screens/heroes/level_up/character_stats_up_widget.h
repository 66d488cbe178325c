#pragma once

#include "ui/battle/rewards/level_up_stats_display_controller.h"

namespace engine {
class ClipPlayer;
}

namespace UI {

/// One hero's panel after a level-up: a portrait, which turns over to show the statistics.
class CharacterStatsUpWidget : public Component {
public:
    using Action = std::function<void()>;

    struct Config {
        Ptr<Character> OldCharacter;
        Ptr<Character> NewCharacter;
    };

    static constexpr auto CLIP_PLAYER_STATS_IDLE = "PlayerStatsIdle";
    static constexpr auto CLIP_PLAYER_STATS_INTRO = "PlayerStatsIntro";
    static constexpr auto CLIP_PLAYER_STATS_OUTRO = "PlayerStatsOutro";
    static constexpr auto CLIP_PLAYER_STATS_SHOW = "PlayerStatsShow";
    static constexpr auto CLIP_PLAYER_STATS_HIDE = "PlayerStatsHide";
    static constexpr auto CHARACTER_STAT_UP_EC = "ec_ui_stats_{0}_default";

    static void Describe(base::Type<CharacterStatsUpWidget>& type);

    void Init(const Config& config);
    void PlayIntro(Action onAnimComplete);
    /// The statistics count up the first time only, and tick aloud only on a panel that is given a completion.
    void ToggleStatsView(Action onAnimComplete);
    void PlayOutro(Action onAnimComplete);
    void SkipAnimations();
    void SkipIntroAnimation();

private:
    Routine SlideIn(Action onAnimComplete);
    Routine TurnOver(Action onAnimComplete);

    Ref<engine::Text> _CharacterName;
    Ref<engine::Image> _CharacterImage;
    Color _Row1Color;
    Color _Row2Color;
    Ref<LevelUpStatsDisplayController> _StatsWidgetController;
    Ref<LevelUpStatWidgetController> _MightStatWidgetController;
    Ref<engine::ClipPlayer> _WidgetAnimation;
    Ref<FXUIController> _FXController;
    bool _inStatsView = false;
    bool _statsAnimDone = false;
};

}  // namespace UI

using UI::CharacterStatsUpWidget;

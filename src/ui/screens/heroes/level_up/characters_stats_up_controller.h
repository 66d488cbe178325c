#pragma once

#include "ui/framework/windows/window_controller.h"
#include "ui/screens/heroes/level_up/character_stats_up_widget.h"

namespace engine {
class CanvasGroup;
}

namespace UI {

/// Shows what a new player level did for each hero, against the snapshot in `CharacterManager`. It needs no set-up.
class CharactersStatsUpController : public WindowController {
public:
    static void Describe(base::Type<CharactersStatsUpController>& type);

    void OnClickToggleViewStats();
    void OnSkipAnimations();
    /// Slides the panels out first.
    void Close();

private:
    using Slide = void (CharacterStatsUpWidget::*)(Action);

    void OnStarted() override;

    void Init();
    void AddPanel(const Ptr<Character>& before);
    void ShowToggleLabel();
    void BlockInput(bool block);
    Routine SlidePanels(Slide slide, Action afterLast);

    Ref<SceneObject> _CharacterStatsGroup;
    float _IntervalBetweenWidgetsIntro = 0.5f;
    Ref<engine::Text> _ToggleStatsButtonText;
    Ref<engine::CanvasGroup> _ButtonCanvasGroup;
    Ref<SceneObject> _TouchBlocker;
    bool _ShowLockedCharacters = false;
    List<Ref<CharacterStatsUpWidget>> _characterStatsWidgets;
    RoutineHandle _sliding;
    bool _inStatsView = false;
    bool _acceptInput = true;
    bool _playingOutro = false;
};

}  // namespace UI

using UI::CharactersStatsUpController;

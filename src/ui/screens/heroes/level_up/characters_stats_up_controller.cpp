/*
 * Runs the level-up window: one panel for each hero of the earlier snapshot that still has a
 * current record and may be shown. The panels slide in one after another, turn over together and
 * slide out one after another. Input is held back during each of these, and the completion given
 * to a single panel releases it or closes the window. A skip stops the panels and does that last
 * step directly.
 */
#include "ui/screens/heroes/level_up/characters_stats_up_controller.h"

#include "base/keep.h"
#include "base/log.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "progression/character_manager.h"
#include "ui/framework/assets/ui_manager.h"

namespace UI {

void CharactersStatsUpController::Describe(base::Type<CharactersStatsUpController>& type)
{
    using Self = CharactersStatsUpController;
    type.Base<WindowController>()
        .Field("_CharacterStatsGroup", &Self::_CharacterStatsGroup)
        .Field("_IntervalBetweenWidgetsIntro", &Self::_IntervalBetweenWidgetsIntro)
        .Field("_ToggleStatsButtonText", &Self::_ToggleStatsButtonText)
        .Field("_ButtonCanvasGroup", &Self::_ButtonCanvasGroup)
        .Field("_TouchBlocker", &Self::_TouchBlocker)
        .Field("_ShowLockedCharacters", &Self::_ShowLockedCharacters)
        .Method("OnClickToggleViewStats", &Self::OnClickToggleViewStats)
        .Method("OnSkipAnimations", &Self::OnSkipAnimations)
        .Method("OnClickClose", &Self::Close);
}

void CharactersStatsUpController::OnStarted()
{
    WindowController::OnStarted();
    Init();
}

void CharactersStatsUpController::Init()
{
    for (const Ptr<Character>& before : CharacterManager::Instance()->PreviousCharacters())
        AddPanel(before);
    ShowToggleLabel();

    AudioManager::PlaySound("ui_fx_char_levelup_open");
    // Blocked before the slide starts, because with no panels the slide calls its completion
    // itself, and that has to be the last word.
    BlockInput(true);
    _sliding = StartRoutine(
        SlidePanels(&CharacterStatsUpWidget::PlayIntro, WhileAlive(this, [this] { BlockInput(false); })));
}

void CharactersStatsUpController::AddPanel(const Ptr<Character>& before)
{
    const Ptr<Character> after = CharacterManager::Instance()->GetCharacterByID(before->ID);
    if (!after) {
        base::LogWarning("No new character info found for: {}", before->ID);
        return;
    }
    // A hero still locked after the level-up gets a panel only if the window is set to show such
    // heroes.
    if (!after->Unlocked() && !_ShowLockedCharacters)
        return;

    const auto panel = UIManager::Create<CharacterStatsUpWidget>(
        ConstantsManager::CM::CHARACTER_STATS_UP_WIDGET_TEMPLATE, _CharacterStatsGroup);
    panel->Init({before, after});
    _characterStatsWidgets.Add(panel);
}

void CharactersStatsUpController::ShowToggleLabel()
{
    _ToggleStatsButtonText->SetText(Localize(_inStatsView ? "ID_BUTTON_HIDESTATS" : "ID_BUTTON_SHOWSTATS"));
}

void CharactersStatsUpController::BlockInput(bool block)
{
    _acceptInput = !block;
    _TouchBlocker->SetActive(block);
}

Routine CharactersStatsUpController::SlidePanels(Slide slide, Action afterLast)
{
    // With no panel to carry the completion, it is called here; otherwise input would stay
    // blocked, or the window would never close.
    if (_characterStatsWidgets.IsEmpty())
        afterLast();

    for (const Ref<CharacterStatsUpWidget>& panel : _characterStatsWidgets) {
        // With three panels and an interval of 0.5, the slides start at 0, 0.5 and 1 second. The
        // third gets the completion, which runs when its own clip ends.
        std::invoke(slide, *panel, panel == _characterStatsWidgets.back() ? afterLast : Action());
        co_await Seconds(_IntervalBetweenWidgetsIntro);
    }
}

void CharactersStatsUpController::OnClickToggleViewStats()
{
    if (!_acceptInput)
        return;

    _inStatsView = !_inStatsView;
    ShowToggleLabel();
    // Taps are refused while the panels turn. Without panels no completion would come, so input
    // stays open.
    _acceptInput = _characterStatsWidgets.IsEmpty();
    // If the outro began in the meantime, input stays refused when the turn ends.
    Action afterFirst = WhileAlive(this, [this] { _acceptInput = !_playingOutro; });
    // The exchange hands the completion to the first panel and leaves an empty one for the rest,
    // so input is released once and one panel ticks aloud.
    for (const Ref<CharacterStatsUpWidget>& panel : _characterStatsWidgets)
        panel->ToggleStatsView(std::exchange(afterFirst, {}));
}

void CharactersStatsUpController::Close()
{
    // A second call returns here, so the outro isn't started twice.
    if (std::exchange(_playingOutro, true))
        return;

    BlockInput(true);
    _ButtonCanvasGroup->Alpha = 0;
    // Panels whose intro has not started yet must not slide in during the outro.
    _sliding.Stop();
    _sliding = StartRoutine(
        SlidePanels(&CharacterStatsUpWidget::PlayOutro, WhileAlive(this, [this] { WindowController::Close(); })));
}

void CharactersStatsUpController::OnSkipAnimations()
{
    BlockInput(false);
    _sliding.Stop();
    for (const Ref<CharacterStatsUpWidget>& panel : _characterStatsWidgets) {
        panel->SkipAnimations();
        if (!_playingOutro)
            panel->SkipIntroAnimation();
    }
    // The skip above may have stopped the panel that carried the closing completion. The base
    // method is called because this class's own `Close` returns at once during the outro.
    if (_playingOutro)
        WindowController::Close();
}

}  // namespace UI

#include "progression/dialogue/dialog_controller.h"

#include "app/analytics/analytics_manager.h"
#include "base/keep.h"
#include "base/text.h"
#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/localization/localize.h"
#include "core/animator_extension.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "progression/dialogue/dialog_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/effects/fx_ui_controller.h"

namespace Dialogs {

namespace {

namespace CM = ConstantsManager::CM;

/// What follows the colon of "left:sparkle", when `key` stands before it.
std::optional<std::string> ValueFor(std::string_view key, const std::string& entry)
{
    const List<std::string> parts = base::Split(entry, ':');
    return parts.Count() == 2 && parts[0] == key ? std::optional(parts[1]) : std::nullopt;
}

}  // namespace

void DialogController::Describe(base::Type<DialogController>& type)
{
    using Self = DialogController;
    type.Base<Component>()
        .Field("Animator", &Self::Animator)
        .Field("LeftBack", &Self::LeftBack)
        .Field("LeftFront", &Self::LeftFront)
        .Field("RightBack", &Self::RightBack)
        .Field("RightFront", &Self::RightFront)
        .Field("Name", &Self::Name)
        .Field("Dialog", &Self::Dialog)
        .Field("Background", &Self::Background)
        .Field("BubbleAnimator", &Self::BubbleAnimator)
        .Field("BubbleArrowAnimator", &Self::BubbleArrowAnimator)
        .Field("TailImage", &Self::TailImage)
        .Field("ActiveColor", &Self::ActiveColor)
        .Field("InactiveColor", &Self::InactiveColor)
        .Field("LeftFXController", &Self::LeftFXController)
        .Field("RightFXController", &Self::RightFXController)
        .Field("LeftOffScreen", &Self::LeftOffScreen)
        .Field("RightOffScreen", &Self::RightOffScreen)
        .Method("OnTapScreen", &Self::OnTapScreen)
        .Method("OnSkipAll", &Self::OnSkipAll);
}

void DialogController::OnDestroyed()
{
    DialogManager::Instance().OnSceneDestroyed();
}

void DialogController::Show(List<Ptr<DialogueData>> lines)
{
    for (const Ref<PortraitController>& place : {LeftBack, LeftFront, RightBack, RightFront}) {
        place->ActiveColor = ActiveColor;
        place->InactiveColor = InactiveColor;
    }
    _lines = std::move(lines);
    DisplayDialog(0);
}

void DialogController::DisplayDialog(int index)
{
    _index = index;
    _line = _lines.HasIndex(index) ? _lines[index] : nullptr;
    if (!_line || _line->Speaker.empty() || _line->Dialogue.empty())
        return End();

    if (std::exchange(_currentSpeaker, _line->Speaker) != _line->Speaker)
        AudioManager::PlaySound("ui_speech_bubble");
    if (!_line->Background.empty()) {
        if (const auto picture = UIManager::LoadSprite("Dialog_Bundle/Backgrounds/" + _line->Background, true))
            Background->SetSprite(picture);
    }

    const Cues cues = CuesOfLine();
    MovePortraits(cues);
    ShowBubble(cues);
    PlayEffect();
}

void DialogController::End()
{
    _line = nullptr;
    DialogManager::HideDialogs();
}

DialogController::Cues DialogController::CuesOfLine() const
{
    Cues cues{{{LeftBack, _line->PortraitLeftBack, {}, LeftOffScreen},
        {LeftFront, _line->PortraitLeftFront, {}, LeftOffScreen},
        {RightBack, _line->PortraitRightBack, {}, RightOffScreen},
        {RightFront, _line->PortraitRightFront, {}, RightOffScreen}}};
    for (size_t place = 0; place < cues.size(); ++place) {
        for (const std::string& entry : _line->SlideTransitions)
            cues[place].Transition = ValueFor(std::to_string(place), entry).value_or(cues[place].Transition);
    }
    return cues;
}

bool DialogController::IsSpeaker(const std::string& portrait) const
{
    // "ID_CHARACTER_LION" speaks as "lion" and as "lion_happy".
    const List<std::string> parts = base::Split(_currentSpeaker, '_');
    return !portrait.empty() && parts.HasIndex(2) && base::Contains(portrait, base::ToLower(parts[2]));
}

void DialogController::MovePortraits(const Cues& cues)
{
    _portraitMap.Clear();
    for (const Cue& cue : cues) {
        const std::string character = PortraitController::CharacterOf(cue.Portrait);
        if (!character.empty() && !_portraitMap.Contains(character))
            _portraitMap.Add(character, cue.Place);
    }

    _finishedTransitions = 0;
    for (const Cue& cue : cues)
        SetPortrait(cue);
}

void DialogController::SetPortrait(const Cue& cue)
{
    const bool active = IsSpeaker(cue.Portrait);
    const Action count = WhileAlive(this, [this] { ++_finishedTransitions; });
    if (cue.Transition.empty()) {
        CheckCharacterAndSetPortrait(cue, count);
    } else if (cue.Transition == "in") {
        cue.Place->SetPortrait(cue.Portrait, active, true);
        cue.Place->MoveFromOffScreen(cue.OffScreen->Position(), count);
    } else if (cue.Transition == "out") {
        CheckCharacterAndSetPortrait(cue, [cue, count] {
            count();
            cue.Place->SetSlideOffScreen(true, cue.OffScreen->Position());
        });
    } else {
        cue.Place->SetPortrait(cue.Portrait, active, false, count);
    }
}

void DialogController::CheckCharacterAndSetPortrait(const Cue& cue, Action then)
{
    const bool active = IsSpeaker(cue.Portrait);
    const auto newPlace = _portraitMap.Get(PortraitController::CharacterOf(cue.Place->CharacterName));
    if (!newPlace || newPlace == cue.Place)
        return cue.Place->SetPortrait(cue.Portrait, active, false, then);

    cue.Place->MoveTo(newPlace->Object()->Position(),
        [cue, active, then] { cue.Place->SetPortrait(cue.Portrait, active, true, then); });
}

void DialogController::ShowBubble(const Cues& cues)
{
    Name->SetText(Localize(_line->OverrideName.empty() ? _line->Speaker : _line->OverrideName));
    _typist.Stop();
    _typist = StartRoutine(Type());

    TailImage->SetEnabled(std::ranges::any_of(cues, [](const Cue& cue) { return !cue.Portrait.empty(); }));
    BubbleAnimator->SetTrigger(CM::TRIGGER_PLAY);
    BubbleArrowAnimator->SetBool(
        CM::BOOL_ACTIVE, !IsSpeaker(_line->PortraitLeftBack) && !IsSpeaker(_line->PortraitLeftFront));
}

void DialogController::PlayEffect()
{
    for (const auto& [side, player] : {std::pair{"left", LeftFXController}, {"right", RightFXController}}) {
        player->StopEC();
        if (const std::optional<std::string> effect = ValueFor(side, _line->Effect)) {
            player->ECString = *effect;
            player->PlayEC();
        }
    }
}

Routine DialogController::Type()
{
    _typing = true;
    const Ptr<DialogueData> line = _line;
    Dialog->SetText("");
    co_await Until([this] { return _finishedTransitions >= PlaceCount; });

    Dialog->SetText(Localize(line->Dialogue));
    float due = engine::Time::Now();
    for (int shown = 1; shown <= Dialog->CharacterCount(); ++shown) {
        Dialog->SetVisibleCharacters(shown);
        // Against the clock, since a letter may take less than a frame.
        due += line->LineSpeed;
        co_await Until([due] { return engine::Time::Now() >= due; });
    }
    _typing = false;
}

void DialogController::FinishTyping()
{
    _typist.Stop();
    _typing = false;
    for (const Cue& cue : CuesOfLine()) {
        cue.Place->StopAnimations();
        cue.Place->SetPortrait(cue.Portrait, IsSpeaker(cue.Portrait), true);
    }
    Dialog->SetText(Localize(_line->Dialogue));
    Dialog->SetVisibleCharacters(engine::Text::AllCharacters);
}

void DialogController::OnTapScreen()
{
    if (!_line)
        return;
    if (_typing)
        return FinishTyping();

    ReportLine(false);
    DisplayDialog(_index + 1);
}

void DialogController::OnSkipAll()
{
    if (!_line)
        return;

    ReportLine(true);
    End();
}

void DialogController::ReportLine(bool skipped) const
{
    if (base::Contains(_line->ID, "DIALOGUE_CH0"))
        AnalyticsManager::ReportFunnelEvent("fte", fmt::format("{}_{}", _line->ID, _index), skipped);
}

void DialogController::FadeOut(Action onComplete)
{
    _line = nullptr;
    StartRoutine(AnimatorExtension::TriggerWithCallback(Animator, CM::TRIGGER_OUTRO, std::move(onComplete)));
}

}  // namespace Dialogs

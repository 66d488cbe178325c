#include "progression/tutorial/fte_dialog_controller.h"

#include "base/type.h"
#include "battle/actors/actor_controller.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/localization/localize.h"
#include "core/animator_extension.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fx/actor/actor_animation_control.h"
#include "presentation/audio/audio_manager.h"
#include "ui/framework/assets/ui_manager.h"

namespace UI {

namespace {

namespace CM = ConstantsManager::CM;

constexpr char Shown[] = "InIdle";
constexpr char Hidden[] = "OutIdle";

constexpr float LookAgainAfter = 0.25f;
/// In screen pixels, how far something may lie from where it lay when the bubble was placed and still count as there:
/// a figure that breathes, a pointer that bobs.
constexpr float StillWithin = 4;

bool LiesNear(const engine::Rect& one, const engine::Rect& other)
{
    const Vec4 apart
        = glm::abs(Vec4(one.x, one.y, one.width, one.height) - Vec4(other.x, other.y, other.width, other.height));
    return glm::all(glm::lessThanEqual(apart, Vec4(StillWithin)));
}

/// Each thing lies near where it lay, in the same order.
bool LieNear(const List<engine::Rect>& now, const List<engine::Rect>& then)
{
    return now.Count() == then.Count()
        && std::equal(now.begin(), now.end(), then.begin(),
            [](const auto& one, const auto& other) { return LiesNear(one, other); });
}

Routine Play(Ref<engine::Animator> animator, std::string state, std::function<void()> then = {})
{
    // An interrupted fade may have left its trigger set.
    animator->ResetTrigger(CM::TRIGGER_FADE_IN);
    animator->ResetTrigger(CM::TRIGGER_FADE_OUT);
    co_await AnimatorExtension::TriggerWithCallback(animator, state, then);
}

}  // namespace

void FTEDialogController::Describe(base::Type<FTEDialogController>& type)
{
    type.Base<Component>()
        .Field("DialogObject", &FTEDialogController::DialogObject)
        .Field("HitBoxObject", &FTEDialogController::HitBoxObject)
        .Field("DialogueAnimator", &FTEDialogController::DialogueAnimator)
        .Field("PresenterAnimator", &FTEDialogController::PresenterAnimator)
        .Field("Text", &FTEDialogController::Text)
        .Field("SpeakerName", &FTEDialogController::SpeakerName)
        .Field("PresenterImage", &FTEDialogController::PresenterImage)
        .Method("OnTapAction", &FTEDialogController::OnTapAction);
}

void FTEDialogController::Start(RoutineHandle& fade, Routine routine)
{
    fade.Stop();
    fade = StartRoutine(std::move(routine));
}

void FTEDialogController::TriggerActive(bool active, bool skipAnims)
{
    _activeTrigger = active;
    if (active) {
        TriggerDisplay(true);
        TriggerHitBox(true);
    } else if (!skipAnims && DialogObject->IsActiveSelf()) {
        FadeOutBoth([this] { HideAtOnce(); });
    } else {
        HideAtOnce();
    }
}

void FTEDialogController::FadeOutBoth(Action then)
{
    Start(_textFade, Play(DialogueAnimator, CM::TRIGGER_FADE_OUT));
    Start(_presenterFade, Play(PresenterAnimator, CM::TRIGGER_FADE_OUT, std::move(then)));
}

void FTEDialogController::HideAtOnce()
{
    _textFade.Stop();
    _presenterFade.Stop();
    TriggerDisplay(false);
    TriggerHitBox(false);
}

void FTEDialogController::StandClearOf(const Ref<SceneObject>& anchor)
{
    _standsClearOf = anchor;
    _sinceLook = 0;
    Place(SpeechBubbleLayout::ThingsInSight(Object(), anchor), FiguresInSight());
}

void FTEDialogController::Place(const List<engine::Rect>& inSight, const List<engine::Rect>& figures)
{
    if (!_layout)
        _layout.emplace(DialogObject, DialogueAnimator->Object(), PresenterAnimator->Object(), Text);
    _placedAmong = inSight;
    _placedAmong.AddRange(figures);
    _placedOn = engine::ScreenRectOf(Object());
    _layout->Place(_words, inSight, figures);
    _coveredWhenPlaced = _layout->Covered(_placedAmong);
}

void FTEDialogController::LookAgain()
{
    // Windows grow in after the step has begun, a popup may open over the screen, a callout may rise.
    if (!_standsClearOf || !DialogObject->IsActiveInHierarchy())
        return;
    _sinceLook += engine::Time::Delta();
    if (_sinceLook < LookAgainAfter)
        return;
    _sinceLook = 0;
    const List<engine::Rect> inSight = SpeechBubbleLayout::ThingsInSight(Object(), *_standsClearOf);
    const List<engine::Rect> figures = FiguresInSight();
    List<engine::Rect> all = inSight;
    all.AddRange(figures);
    const List<engine::Rect> covered = _layout->Covered(all);
    if (covered.IsEmpty())
        return;
    // Where nothing has moved further than a figure breathes, nor come under the bubble that it did not lie over then,
    // the search would only find the same place again, or one a few pixels off.
    const bool newlyCovered = covered.Any([&](const engine::Rect& place) {
        return !_coveredWhenPlaced.Any([&](const engine::Rect& then) { return LiesNear(place, then); });
    });
    if (newlyCovered || !LieNear(all, _placedAmong) || engine::ScreenRectOf(Object()) != _placedOn)
        Place(inSight, figures);
}

List<engine::Rect> FTEDialogController::FiguresInSight() const
{
    // A popup hides the stage behind its dimmer.
    if (SpeechBubbleLayout::OnAPopup(*_standsClearOf))
        return {};
    const engine::Rect screen = engine::ScreenRectOf(Object());
    List<engine::Rect> figures;
    for (const Ref<ActorController>& actor : engine::FindComponents<ActorController>()) {
        // Not one that the camera has come so close to that it fills the screen.
        if (const engine::Rect drawn = actor->ScreenRect();
            !drawn.IsEmpty() && !SpeechBubbleLayout::FillsMostOf(drawn, screen))
            figures.Add(drawn);
    }
    // A hero on show outside battle, as the heroes screen has one.
    for (const Ref<ActorAnimationControl>& model : engine::FindComponents<ActorAnimationControl>()) {
        if (model->GetComponentInParent<ActorController>())
            continue;
        if (const engine::Rect drawn = engine::ScreenRectOfMeshes(model->Object());
            !drawn.IsEmpty() && !SpeechBubbleLayout::FillsMostOf(drawn, screen))
            figures.Add(drawn);
    }
    return figures;
}

void FTEDialogController::SetDialogue(const Ptr<FTEData>& data)
{
    _words = Localize(data->Dialogue);
    Start(_textFade, ChangeText(_words));
    AudioManager::PlaySound("ui_speech_bubble");

    const std::string name = Localize(data->SpeakerName);
    if (name == SpeakerName->GetText() && !_presenterFade.IsRunning() && !PresenterAnimator->IsInState(Hidden))
        ShowPortrait(data->Speaker);
    else
        Start(_presenterFade, ChangePresenter(name, data->Speaker));
}

float FTEDialogController::WordsShown() const
{
    // A bubble just made has yet to take its fade's first pose.
    const bool fading = DialogueAnimator->IsInState(CM::TRIGGER_FADE_IN) || DialogueAnimator->IsInState(Shown);
    if (!DialogObject->IsActiveInHierarchy() || Text->GetText() != _words || !fading)
        return 0;
    float shown = 1;
    for (Ref<SceneObject> part = DialogueAnimator->Object(); part && part != Object(); part = part->Parent()) {
        if (const auto group = part->GetComponent<engine::CanvasGroup>())
            shown *= group->Alpha;
    }
    return shown;
}

Routine FTEDialogController::ChangeText(std::string text)
{
    if (!DialogueAnimator->IsInState(Hidden))
        co_await Play(DialogueAnimator, CM::TRIGGER_FADE_OUT);
    Text->SetText(text);
    co_await Play(DialogueAnimator, CM::TRIGGER_FADE_IN);
}

Routine FTEDialogController::ChangePresenter(std::string name, std::string portrait)
{
    if (!PresenterAnimator->IsInState(Hidden))
        co_await Play(PresenterAnimator, CM::TRIGGER_FADE_OUT);
    SpeakerName->SetText(name);
    ShowPortrait(portrait);
    co_await Play(PresenterAnimator, CM::TRIGGER_FADE_IN);
}

void FTEDialogController::ShowPortrait(const std::string& portrait)
{
    PresenterImage->SetSprite(UIManager::LoadSprite(CM::DIALOG_PORTRAITS_DIR + portrait, true));
}

void FTEDialogController::LetPressesThrough(bool on)
{
    _pressesThrough = on;
    if (const Ref<engine::HitArea> area = HitBoxObject->GetComponent<engine::HitArea>())
        area->SetEnabled(!on);
}

void FTEDialogController::Tick()
{
    LookAgain();
    if (_pressesThrough && HitBoxObject->IsActiveInHierarchy() && Input::WasMouseReleased())
        OnTapAction();
}

void FTEDialogController::OnTapAction()
{
    // A copy, since the action may set the next one.
    if (const Action onTap = _onTap; onTap && !IsAnimating())
        onTap();
}

void FTEDialogController::TriggerActiveAction(Action onComplete)
{
    StartRoutine(AwaitStillness(std::move(onComplete)));
}

Routine FTEDialogController::AwaitStillness(Action onComplete)
{
    co_await While([this] { return IsAnimating(); });
    onComplete();
}

void FTEDialogController::RemoveDialogue()
{
    TriggerHitBox(false);
    const bool isShown = DialogueAnimator->IsInState(Shown) || PresenterAnimator->IsInState(Shown);
    if (isShown && DialogObject->IsActiveInHierarchy())
        FadeOutBoth([this] { Destroy(Object()); });
    else
        Destroy(Object());
}

}  // namespace UI

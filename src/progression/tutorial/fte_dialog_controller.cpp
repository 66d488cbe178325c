#include "progression/tutorial/fte_dialog_controller.h"

#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/localization/localize.h"
#include "core/animator_extension.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/anchoring.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "presentation/audio/audio_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/window_controller.h"
#include "ui/framework/windows/windows_manager.h"

namespace UI {

namespace {

namespace CM = ConstantsManager::CM;

constexpr char Shown[] = "InIdle";
constexpr char Hidden[] = "OutIdle";

/// Smaller, and the words would be hard to read on a phone.
constexpr float SmallestScale = 0.65f;
constexpr float ScaleStep = 0.05f;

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
    const Ref<engine::RectTransform> rect = engine::RectTransform::Of(DialogObject);
    const auto moveTo = [&](bool foot) {
        if (std::exchange(_atFoot, foot) == foot)
            return;
        const Vec2 corner(1, foot ? 0 : 1);
        const Vec2 position = rect->AnchoredPosition();
        rect->SetAnchors(corner, corner);
        rect->SetPivot(corner);
        rect->SetAnchoredPosition({position.x, -position.y});
    };
    DialogObject->SetLocalScale(Vec3(1));
    moveTo(false);
    // A world anchor lies under the interface only as the camera sees it, and those steps keep it clear.
    const bool onInterface = anchor && engine::Canvas::RootOf(anchor);
    if (onInterface && Covers({engine::ScreenRectOf(anchor)}))
        moveTo(true);

    // A popup may fill the screen's height, and the player reads it and its title while the guide speaks.
    const Ref<WindowController> popup = WindowsManager::Instance()->TopWindow(UILayer::POPUP);
    if (!popup || (anchor && !anchor->IsChildOf(popup->Object())))
        return;
    List<engine::Rect> inSight;
    for (const Ref<engine::Button>& button : popup->GetComponentsInChildren<engine::Button>())
        inSight.Add(engine::ScreenRectOf(button->Object()));
    for (const Ref<engine::Text>& text : popup->GetComponentsInChildren<engine::Text>()) {
        if (!text->GetText().empty())
            inSight.Add(engine::ScreenInkOf(*text));
    }
    for (float scale = 1; scale > SmallestScale && Covers(inSight);) {
        scale = std::max(SmallestScale, scale - ScaleStep);
        DialogObject->SetLocalScale(Vec3(scale, scale, 1));
    }
}

bool FTEDialogController::Covers(const List<engine::Rect>& places) const
{
    const engine::Rect bubble = engine::ScreenRectOf(DialogObject);
    return places.Any([&](const engine::Rect& place) { return bubble.Overlaps(place); });
}

void FTEDialogController::SetDialogue(const Ptr<FTEData>& data)
{
    Start(_textFade, ChangeText(Localize(data->Dialogue)));
    AudioManager::PlaySound("ui_speech_bubble");

    const std::string name = Localize(data->SpeakerName);
    if (name == SpeakerName->GetText() && !_presenterFade.IsRunning() && !PresenterAnimator->IsInState(Hidden))
        ShowPortrait(data->Speaker);
    else
        Start(_presenterFade, ChangePresenter(name, data->Speaker));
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

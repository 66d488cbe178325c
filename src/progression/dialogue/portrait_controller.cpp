/*
 * Changes the portrait shown in one place of the dialogue scene. SetPortrait picks the way: at
 * once, relighting only, a cross-fade between moods of one character, or a fade-out followed by a
 * fade-in. The fades run as routines, and a slide target set beforehand is used up by the next
 * fade-out, which then moves the place while it fades. Moves finish by returning the place to its
 * anchored origin.
 */
#include "progression/dialogue/portrait_controller.h"

#include "base/keep.h"
#include "base/log.h"
#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "core/animator_extension.h"
#include "core/components/anim_curve_tool.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/instantiate.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/effects/fx_ui_controller.h"

namespace Dialogs {

REGISTER_TYPE(PortraitController);

namespace {

constexpr char FadeInClip[] = "PortraitFadeIn";
constexpr char FadeOutClip[] = "PortraitFadeOut";

void Call(const PortraitController::Action& action)
{
    if (action)
        action();
}

}  // namespace

void PortraitController::OnCreated()
{
    _animation = GetComponent<engine::ClipPlayer>();
    _mover = GetComponent<AnimCurveTool>();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!_animation || !_mover || !_canvasGroup || !GetComponent<RectTransform>())
        base::LogError("Portrait is not set up properly!");
}

void PortraitController::SetPortrait(const std::string& character, bool active, bool immediate, Action onComplete)
{
    ResetPosition();
    if (immediate) {
        // No clip plays on this path, so the alpha is set by hand: 0 for an empty name, 1
        // otherwise.
        ShowAtOnce(character, active);
        _canvasGroup->Alpha = character.empty() ? 0 : 1;
        Call(onComplete);
    } else if (character == CharacterName) {
        // The portrait stays, so nothing fades out here. A target left set would make some later
        // fade-out slide.
        _slideTarget.reset();
        SetImageActive(active);
        Call(onComplete);
    } else if (CheckSameCharacter(character, CharacterName)) {
        // Reached when the ids match but the names differ: "anna_happy" and "anna" both reduce to
        // "anna" and cross-fade, while "anna" and "ben" go on to Replace.
        _slideTarget.reset();
        StartRoutine(CrossFade(character, active, std::move(onComplete)));
    } else {
        StartRoutine(Replace(character, active, std::move(onComplete)));
    }
}

void PortraitController::ShowAtOnce(const std::string& character, bool active)
{
    CharacterName = character;
    SetCharacter(character);
    SetImageActive(active);
}

void PortraitController::SetCharacter(const std::string& character)
{
    // The old portrait goes first, so the place is left empty when the name is empty or no prefab
    // is found. SetImageActive allows for that.
    Destroy(std::exchange(_portrait, {}));
    if (character.empty())
        return;

    if (const auto original
        = UIManager::LoadPrefabAbsolute(ConstantsManager::CM::DIALOG_PORTRAITS_DIR + character, false))
        _portrait = Instantiate(original, Object());
}

void PortraitController::SetImageActive(bool active)
{
    if (!_portrait)
        return;

    _portrait->GetComponent<engine::Image>()->SetColor(active ? ActiveColor : InactiveColor);
    for (const Ref<FXUIController>& effect : _portrait->GetComponentsInChildren<FXUIController>()) {
        if (active)
            effect->PlayEC();
        else
            effect->StopEC();
    }
}

// The name and completion are taken by value because the routine outlives the call that started
// it.
Routine PortraitController::Replace(std::string character, bool active, Action onComplete)
{
    if (!CharacterName.empty())
        co_await Vanish();
    // Vanish uses up the target, but it is skipped for an empty place, so the target is cleared
    // here too.
    _slideTarget.reset();

    ShowAtOnce(character, active);
    if (!character.empty())
        co_await AnimatorExtension::PlayWithCallback(_animation, FadeInClip);
    Call(onComplete);
}

Routine PortraitController::CrossFade(std::string character, bool active, Action onComplete)
{
    // The copy must be made before ShowAtOnce replaces the portrait: it carries the old mood and
    // fades out beside this object while the new mood fades in.
    const Ref<PortraitController> copy = Instantiate(Ref<PortraitController>(this), Object()->Parent());
    _crossFadeCopy = copy->Object();
    copy->FadeOut([object = _crossFadeCopy] { Destroy(object); });

    ShowAtOnce(character, active);
    co_await AnimatorExtension::PlayWithCallback(_animation, FadeInClip);
    // The completion waits for both halves, the fade-in above and the removal of the copy.
    co_await While([this] { return _crossFadeCopy != nullptr; });
    Call(onComplete);
}

void PortraitController::FadeIn(Action onComplete)
{
    StartRoutine(AnimatorExtension::PlayWithCallback(_animation, FadeInClip, std::move(onComplete)));
}

void PortraitController::FadeOut(Action onComplete)
{
    StartRoutine(Vanish(std::move(onComplete)));
}

Routine PortraitController::Vanish(Action onComplete)
{
    // The exchange makes the target serve a single fade-out. The move is not awaited, so the slide
    // and the fade run together.
    if (const std::optional<Vec3> target = std::exchange(_slideTarget, {}))
        MoveTo(*target, {});
    co_await AnimatorExtension::PlayWithCallback(_animation, FadeOutClip, std::move(onComplete));
}

void PortraitController::SetSlideOffScreen(bool shouldSlide, Vec3 offScreenPos)
{
    _slideTarget = shouldSlide ? std::optional(offScreenPos) : std::nullopt;
}

void PortraitController::MoveTo(Vec3 target, Action onComplete)
{
    Move(Object()->Position(), target, std::move(onComplete));
}

// The place's current position is the goal of the slide, so it has to stand at its resting
// position when this is called.
void PortraitController::MoveFromOffScreen(Vec3 offScreenPos, Action onComplete)
{
    Move(offScreenPos, Object()->Position(), std::move(onComplete));
}

void PortraitController::Move(Vec3 from, Vec3 to, Action onComplete)
{
    // The completion runs before the reset, so it still sees the place at the end of the move.
    // WhileAlive ties the callback to this object, whose members it uses.
    _mover->Animate(from, to, WhileAlive(this, [this, onComplete] {
        Call(onComplete);
        ResetPosition();
    }));
}

void PortraitController::ResetPosition()
{
    RectTransform::Of(Object())->SetAnchoredPosition(Vec2(0));
}

void PortraitController::StopAnimations()
{
    if (_mover->IsAnimating())
        _mover->StopAnimation();
    _animation->SkipToEnd();
    StopAllRoutines();
    // The copy is a separate object under the same parent, so stopping this object's routines does
    // not remove it.
    Destroy(_crossFadeCopy);
}

}  // namespace Dialogs

/*
 * Runs one loaded effect at a time and moves the occluding objects above it meanwhile. `PlayEC`
 * loads the effect and starts `Watch`; a play ends either there, when the effect has finished, or
 * in `StopEC`. Both ways lead to `OnECFinished`, which clears the state, asks for the occluders to
 * be lowered and calls the callbacks. `Tick` stops plays during fades or under other windows, and
 * `LateTick` carries out the last occluder request.
 */
#include "ui/framework/effects/fx_ui_controller.h"

#include "base/log.h"
#include "base/type.h"
#include "engine/ui/canvas_hit_tester.h"
#include "fx/core/fx_manager.h"
#include "ui/framework/effects/fx_ui_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace UI {

void FXUIController::Describe(base::Type<FXUIController>& type)
{
    type.Base<AnimationEventFXTrigger>()
        .Field("EventID", &FXUIController::EventID)
        .Field("OccludingObjects", &FXUIController::OccludingObjects)
        .Field("FXSortOrder", &FXUIController::FXSortOrder)
        .Field("ECString", &FXUIController::ECString)
        .OptionalField("ECParent", &FXUIController::ECParent)
        .Field("PlayOnEnable", &FXUIController::PlayOnEnable)
        .Method("PlayEC", &FXUIController::PlayEC)
        .Method("StopEC", &FXUIController::StopEC);
}

void FXUIController::PlayEC()
{
    if (ECString.empty())
        return base::LogError("EC string not set!");
    if (!ECParent)
        return base::LogError("EC parent not set!");
    // Ends a play that is still under way, callbacks included. The checks above come first, so a
    // call that fails them leaves that play running.
    StopEC();

    _uiFX = FXManager::Instance()->LoadFX(ECString, ECParent, AssetStorage::TEMPORARY);
    if (!_uiFX)
        return;
    _uiFX->Play();
    constexpr float NarrowScreenShrink = 4.0f / 3;
    if (const auto windows = WindowsManager::Instance(); windows && windows->GetScreenRatio() == ScreenRatio::RATIO_4_3)
        _uiFX->SetScale(NarrowScreenShrink);
    _playing = true;
    ToggleOccludingObjects(true);
    // The watch gets its own effect to compare with `_uiFX`, so it can tell when a later play has
    // replaced it.
    StartRoutine(Watch(_uiFX));
}

void FXUIController::StopEC()
{
    // Makes repeated calls harmless: `Tick` calls this in every frame of a fade, yet the callbacks
    // run once per play.
    if (!_uiFX)
        return;
    _uiFX->loop = false;
    _uiFX->Stop();
    OnECFinished();
}

bool FXUIController::IsECPlaying() const
{
    return _uiFX && !_uiFX->HasFinished();
}

void FXUIController::RegisterCallback(const Delegate<>& callback)
{
    if (callback)
        _completeActions.Add(callback);
}

void FXUIController::PlayParticle(int index)
{
    AnimationEventFXTrigger::PlayParticle(index);
    ToggleOccludingObjects(true);
}

bool FXUIController::IsPlayingFX() const
{
    return Particles.Any([](const Ref<ParticleSystem>& system) { return system && system->IsPlaying(); });
}

void FXUIController::ToggleOccludingObjects(bool on)
{
    // Only notes the wish, and the last one in a frame wins. A restart asks for lowering in
    // `StopEC` and then for raising in `PlayEC`, and `LateTick` just raises.
    refreshOccluder = true;
    refreshState = on;
}

void FXUIController::OnFXEvent(FXEventType type)
{
    // Other types must stop here, since the choice below would take them for a release.
    if (type != FXEventType::BUTTON_DOWN && type != FXEventType::BUTTON_UP)
        return base::LogError("Unknown UI FX event type: {}", EnumName(type));
    PlayParticle(type == FXEventType::BUTTON_DOWN ? 0 : 1);
    FXUIManager::Instance()->BroadcastToListeners(EventID, type);
}

void FXUIController::OnCreated()
{
    // Only an effect that plays on enabling follows its window. For others `_window` stays null.
    if (PlayOnEnable && Object()->Parent())
        _window = Object()->Parent()->GetComponentInParent<WindowController>();
}

void FXUIController::OnEnabled()
{
    if (PlayOnEnable)
        PlayEC();
}

void FXUIController::Tick()
{
    const auto windows = WindowsManager::Instance();
    if ((windows && windows->Fading()) || (PlayOnEnable && _window && !_window->TopMostWindow())) {
        StopEC();
        // Only an effect that plays on enabling is resumed; another one cut off by a fade stays
        // stopped. The flag is set even if the effect had already run out, so that one plays again
        // too once the screen is clear.
        _stopped = PlayOnEnable;
    } else if (std::exchange(_stopped, false)) {
        PlayEC();
    }
}

void FXUIController::LateTick()
{
    if (!std::exchange(refreshOccluder, false))
        return;
    if (refreshState)
        RaiseOccluders();
    else
        LowerOccluders();
}

void FXUIController::OnDisabled()
{
    // The watch of a play stops with this, and the play could then never report its end to those who wait for it.
    StopEC();
}

/// Ends by itself when that play was stopped, or another has taken its place.
Routine FXUIController::Watch(Ref<FX> effect)
{
    // After `StopEC`, `_uiFX` is null and the loop just ends, so `OnECFinished` does not run twice
    // for one play.
    while (_playing && _uiFX == effect) {
        if (!effect || (effect->HasFinished() && effect->currentState != FXBase::FXState::PLAYING))
            co_return OnECFinished();
        if (_canvas)
            _canvas->OverrideSorting = true;
        co_await NextFrame();
    }
}

void FXUIController::OnECFinished()
{
    // The state is cleared before the callbacks run, so they already find `IsECPlaying()` false. A
    // callback that starts a new play also makes its raise request after the lowering one, and so
    // prevails.
    _uiFX = nullptr;
    _playing = false;
    ToggleOccludingObjects(false);
    _completeActions();
}

void FXUIController::RaiseOccluders()
{
    // With an order of 4, three occluders get 5, 6 and 7. Empty slots use up no number.
    int order = FXSortOrder;
    for (const Ref<SceneObject>& occluder : OccludingObjects) {
        if (!occluder)
            continue;
        _canvas = occluder->GetOrAddComponent<engine::Canvas>();
        _canvas->OverrideSorting = true;
        _canvas->SortingOrder = ++order;
        occluder->GetOrAddComponent<engine::CanvasHitTester>();
    }
}

void FXUIController::LowerOccluders()
{
    for (const Ref<SceneObject>& occluder : OccludingObjects) {
        if (!occluder)
            continue;
        Destroy(occluder->GetComponent<engine::CanvasHitTester>());
        Destroy(occluder->GetComponent<engine::Canvas>());
    }
}

}  // namespace UI

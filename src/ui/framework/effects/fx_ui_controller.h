#pragma once

#include "base/event.h"
#include "engine/ui/canvas.h"
#include "ui/framework/effects/animation_event_fx_trigger.h"
#include "ui/framework/effects/fx_ui_types.h"
#include "ui/framework/windows/window_controller.h"

class FX;

namespace UI {

/// Plays one general effect on a screen, and turns the presses of its button into particles and broadcasts.
class FXUIController : public AnimationEventFXTrigger {
public:
    static void Describe(base::Type<FXUIController>& type);

    /// Starts the effect afresh.
    void PlayEC();
    void StopEC();
    bool IsECPlaying() const;
    /// Called whenever a play ends or is stopped, for as long as this controller lives.
    void RegisterCallback(const Delegate<>& callback);

    void PlayParticle(int index) override;
    /// Whether any of `Particles` plays.
    bool IsPlayingFX() const;
    /// Raises `OccludingObjects` above the effect, or lowers them, late in this frame.
    void ToggleOccludingObjects(bool on);
    /// A press plays particle 0, and a release particle 1.
    void OnFXEvent(FXEventType type);

    /// The name under which listeners hear the button.
    std::string EventID;
    List<Ref<SceneObject>> OccludingObjects;
    /// The first occluding object sorts just above this.
    int FXSortOrder = 4;
    /// The effect's id, and what it plays on.
    std::string ECString;
    Ref<SceneObject> ECParent;
    /// Plays while it is enabled and its window is on top.
    bool PlayOnEnable = false;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void Tick() override;
    void LateTick() override;
    void OnDisabled() override;
    void OnDestroyed() override { StopEC(); }

private:
    Routine Watch(Ref<FX> effect);
    void OnECFinished();
    void RaiseOccluders();
    void LowerOccluders();

    bool _playing = false;
    Ref<FX> _uiFX;
    Ref<engine::Canvas> _canvas;
    Event<> _completeActions;
    Ref<WindowController> _window;
    /// Because its window was covered, or the screen was fading.
    bool _stopped = false;
    bool refreshOccluder = false;
    bool refreshState = false;
};

}  // namespace UI

using UI::FXUIController;

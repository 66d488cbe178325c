#pragma once

#include "battle/actors/actor_events.h"
#include "engine/scene/component.h"
#include "engine/scene/curve.h"

namespace engine {
class Image;
class Sprite;
}

namespace UI {

/// One coming turn on the ribbon bar: its actor's portrait, marked as targeted, dead, stunned or hostile.
class RibbonController : public Component, public IBattleActorListener {
public:
    static void Describe(base::Type<RibbonController>& type);

    void UpdateWidget(const Ref<ActorController>& actor, const Ptr<engine::Sprite>& portrait);
    Ref<ActorController> Actor() const { return _actor; }
    /// Takes over from a running slide, whose callback is dropped.
    void MoveTo(Vec3 target, std::function<void()> onComplete = {});
    /// Ends a running slide likewise.
    void PlaceAt(Vec3 position);
    void OnActorEvent(const Ref<ActorController>& actor, const Ptr<ActorEventArgs>& args) override;

    Ref<engine::Image> Portrait;
    Ref<engine::Image> StatusIcon;  ///< Marks a stun.
    Ref<engine::Image> OpponentIcon;
    Ref<engine::Image> DeadIcon;
    Ref<engine::Image> TargetIcon;
    engine::Curve MoveCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
    int Index = 0;  ///< Its slot in the row; -1 for the current turn.

private:
    void OnDestroyed() override;

    void UpdateIcons();
    Routine Slide(Vec3 target, std::function<void()> onComplete);

    Ref<ActorController> _actor;
};

}  // namespace UI

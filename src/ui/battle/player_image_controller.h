#pragma once

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Image;
}

namespace UI {

/// The portrait on a hero's panel, which blinks, winces, casts, and glows while the special meter is full.
class PlayerImageController : public Component {
public:
    static void Describe(base::Type<PlayerImageController>& type);

    /// Takes the character's id.
    void Init(const std::string& name);
    /// Lets a running cast or hit finish first.
    void SetFocus(bool focus);
    void TriggerCast();
    void TriggerHit();
    void SetIdleState();

    Ref<engine::ClipPlayer> ImageAnim;
    // The poses, between which the clips switch.
    Ref<engine::Image> Idle;
    Ref<engine::Image> Blink;
    Ref<engine::Image> Hit;
    Ref<engine::Image> Focus;
    Ref<engine::Image> Casting;

private:
    void React(std::string clip);

    bool _focus = false;
    RoutineHandle _reaction;
};

}  // namespace UI

#pragma once

#include "engine/scene/component.h"
#include "engine/scene/decoration.h"

namespace engine {
class Animator;
}

/// A dovecote of the village. Now and then its door swings open; once it stands open the dove flies a round, and the
/// door shuts behind it when it is home.
class Dovecote : public Component, public engine::IDecoration {
public:
    static void Describe(base::Type<Dovecote>& type);

    /// The bool "Open" swings it open in the state "Open" and, set back, shuts it by "Closing" into "Shut".
    Ref<engine::Animator> Door;
    /// The trigger "Fly" sends it on its round. The state that it rests in lasts as long as the round.
    Ref<engine::Animator> Dove;
    float RestSeconds = 7;

protected:
    void OnStarted() override;

private:
    Routine KeepDoves();
    void LetOut();
};

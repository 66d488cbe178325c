#pragma once

#include "fx/actor/anim_override_spec.h"

/// Makes a model play another of its moves for an animator state.
class MoveOverrideData : public base::Object, public IRenderable {
public:
    static void Describe(base::Type<MoveOverrideData>& type);

    std::string DisplayName() const override { return OldMoveState; }

    std::string OldMoveState;
    /// The end of the other move's id; it need not be a state of the animator.
    std::string NewMoveState;
    int ChanceToOverride = 100;
    /// Whether `OptionalAnimOverride` holds while the state plays.
    bool OverrideAnims = false;
    List<Ptr<AnimOverrideSpec>> OptionalAnimOverride;
    int OldMoveStateIndex = 0;
    /// Tells the records apart that were made for an `AnimOverrideSpec`; 0 on a designer's.
    int Handle = 0;
};

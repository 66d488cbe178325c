#pragma once

#include <optional>

#include "core/i_renderable.h"
#include "engine/animation/animator_controller.h"

/// A clip that takes the place of one of a model's own, for as long as an empowerment, an effect or a move asks.
class AnimOverrideSpec : public base::Object, public IRenderable {
public:
    static constexpr char ANIMATION_OVERRIDE_DIR[] = "CharacterAnimationOverrides";
    static constexpr int NoMoveOverride = -1;

    static void Describe(base::Type<AnimOverrideSpec>& type);

    /// For design tools: a name for each asset in the folder of overrides, or nothing when it is empty.
    static std::optional<List<std::string>> GetOverrideControllers();
    /// For design tools: an empty name for each pair.
    static List<std::string> ClipsToStrings(const List<engine::AnimatorController::ClipOverride>& pairs);

    /// Invalid specs are skipped everywhere.
    bool IsValid() const { return !DefaultClip.empty() && Clip; }
    std::string DisplayName() const override { return DefaultClip; }

    std::string DefaultClip;
    Ptr<engine::AnimationClip> Clip;
    /// While the clip is in place, the move of one state also gives way to that of another.
    bool CreateMoveOverride = false;
    std::string OldMoveState;
    std::string NewMoveState;
    /// The `Handle` of the move override that was last made for this spec.
    int CurrentMoveOverride = NoMoveOverride;

private:
    int _stateIndex = 0;
};

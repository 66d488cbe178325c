#pragma once

#include "base/describe.h"
#include "client/data/gameplay_common.h"
#include "core/i_renderable.h"

/// One hit group of an ability: its share of the ability's value, and how its targets flinch.
struct HitValueInfo : IRenderable {
    static void Describe(base::Type<HitValueInfo>& type);
    /// Equal shares.
    static List<HitValueInfo> DefaultHitValues(int quantity);

    float SecondaryHitValue() const { return PrimaryHitValue * SecondaryMultiplier; }
    std::string DisplayName() const override;

    float PrimaryHitValue = 1;
    bool OverrideHitreaction = false;
    GameplayCommon::IntensityTypes HitReactionOverrideIntensity = GameplayCommon::IntensityTypes::NONE;
    float SecondaryMultiplier = 1;
};

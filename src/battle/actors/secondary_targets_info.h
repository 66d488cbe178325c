#pragma once

#include "base/describe.h"
#include "client/data/gameplay_common.h"
#include "core/i_renderable.h"

class ActorController;

/// Extra targets around each primary target of an ability.
struct SecondaryTargetsInfo : IRenderable {
    static void Describe(base::Type<SecondaryTargetsInfo>& type);

    std::string DisplayName() const override { return {}; }

    Ref<ActorController> PrimaryLink;
    /// As the primary target sees it, so FRIENDLY means those who stand with it.
    GameplayCommon::FactionTypes Faction = GameplayCommon::FactionTypes::ENEMY;
    GameplayCommon::TargetTypes Target = GameplayCommon::TargetTypes::ADJACENT;
};

#pragma once

#include "client/data/model/heroes/ability.h"
#include "engine/scene/component.h"

/// Extra targets around each primary target of an ability.
struct SecondaryTargetsInfo {
    GameplayCommon::FactionTypes Faction = GameplayCommon::FactionTypes::ENEMY;
    GameplayCommon::TargetTypes Target = GameplayCommon::TargetTypes::ADJACENT;
};

/// One ability of an actor.
class AbilityController : public Component {
public:
    /// The controller on the ability's shared template, or none.
    static Ref<AbilityController> GetAbilityController(std::string_view id);

    Ptr<Ability> AbilityBase() const { return _abilityBase; }
    void SetAbilityBase(Ptr<Ability> card) { _abilityBase = std::move(card); }
    List<Ptr<QEL::Client::Gamedata::PropertyData>> GetAllPropertyData() const;

    GameplayCommon::RangeTypes AbilityRangeType = GameplayCommon::RangeTypes::RANGED;
    GameplayCommon::TargetTypes AbilityTargetType = GameplayCommon::TargetTypes::SINGLE;
    bool SelfCastOnly = false;
    List<SecondaryTargetsInfo> SecondaryTargets;
    bool UseAdaptiveTargetValues = false;

private:
    Ptr<Ability> _abilityBase;
};

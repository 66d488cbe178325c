#pragma once

#include <string>

#include "battle/rules/battle_types.h"
#include "battle/rules/logic/condition.h"

class OutputAction;

/// Something that must hold, or must have been done by an earlier effect.
class DependencyRequirementInfo : public base::Object, public IRenderable {
public:
    static void Describe(base::Type<DependencyRequirementInfo>& type);

    /// Whether an earlier output is one that this asks for.
    bool Accepts(
        const OutputData& earlier, const Ref<ActorController>& source, const Ref<ActorController>& target) const;

    std::string DisplayName() const override { return "Property: " + ID; }
    std::string DependencyInfoName() const;

    std::string ID;  ///< The earlier effect; empty for any.
    std::string Family;  ///< Its family; empty for any.
    bool SameSource = false;
    bool NotSameSource = false;
    bool SameTarget = true;
    bool NotSameTarget = false;
    bool CheckPreviousOutput = true;  ///< When off, only the conditions count.
    bool CheckActiveOnly = true;
    List<Ptr<ZANTHLogic::Condition>> Conditions;
};

/// Names an effect of the same ability that gives way to this one.
class DependencyOverwriteInfo : public base::Object, public IRenderable {
public:
    static void Describe(base::Type<DependencyOverwriteInfo>& type);

    std::string DisplayName() const override { return "Property: " + ID; }

    std::string ID;
};

/// One way in which an effect can qualify for use on a target, and the sibling effects that it then replaces.
class DependencyGroup : public base::Object, public IRenderable {
public:
    static void Describe(base::Type<DependencyGroup>& type);

    /// Whether one of the groups replaces the effect.
    static bool CanOverwrite(const Ptr<PropertyController>& p, const List<Ptr<DependencyGroup>>& validDependencies);
    static bool PassThresholdCheck(int count, int threshold) { return count >= threshold; }

    /// `previous` holds the actions of this activation that the ledger does not have yet. False outside a battle.
    bool Validate(const Ref<ActorController>& source, const Ref<ActorController>& target,
        const List<Ptr<OutputAction>>& previous) const;

    std::string DisplayName() const override;

    bool IgnorePropertyDependency = false;
    bool TargetAsconditional = true;  ///< Whether the conditions ask the target, or else the source.
    List<Ptr<DependencyRequirementInfo>> Dependencies;
    List<Ptr<DependencyOverwriteInfo>> Overwrites;
    ZANTHLogic::Condition::LogicTypes LogicType = ZANTHLogic::Condition::LogicTypes::AND;
};

#pragma once

#include <string>

#include "base/describe.h"
#include "battle/actors/actor_events.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/outputs/element_output_types.h"

/// One change to one actor: an effect of a hit, or a generic change such as mana. It is computed when its ability is
/// readied, and applied when the hit lands. A record read from JSON has no actors and no effect.
class OutputData : public base::Object {
public:
    /// The `PropertyID` and `AbilityID` of a generic change.
    static constexpr char None[] = "none";

    static void Describe(base::Type<OutputData>& type);

    OutputData() = default;
    /// A generic change.
    OutputData(std::string attribute, int amount, std::string actionID, const Ref<ActorController>& source,
        const Ref<ActorController>& target);
    /// Resolves a hit, which uses up to two seeded draws; a cleanse acts right here. Stays empty when a part is
    /// missing.
    OutputData(std::string actionID, const Ptr<PropertyController>& effect, const Ref<ActorController>& source,
        const Ref<ActorController>& target, int hitValue, bool forceHit);
    OutputData(const Ptr<PropertyController>& effect, const Ref<ActorController>& source,
        const Ref<ActorController>& target, int hitValue, bool forceHit);

    /// Lands the effect on its target.
    void Activate();
    /// Marks a record that someone else has applied.
    void ActivatedExternally();
    /// Whether its effect stands on the target, or will once it lands.
    bool IsActive() const;

    std::string GroupID() const;
    /// The effect's id; empty without one.
    std::string ID() const;
    bool IsOfEffect(std::string_view propertyID) const { return Controller && ID() == propertyID; }
    std::string ToString() const;

    std::string ActionID;
    std::string AttributeID;  ///< What a generic record changes, or what an effect scales with.
    std::string PropertyID;
    std::string AbilityID;
    Ptr<PropertyController> Controller;
    Ptr<PropertyData> Data;

    Ref<ActorController> Source;
    Ref<ActorController> Target;
    int SourceUID = 0;
    int TargetUID = 0;
    int TurnConstructed = 0;  ///< On the battle's count; the next two are on the actors' own.
    int SourceTurnConstructed = 0;
    int TargetTurnConstructed = 0;

    bool SuccessfulHit = false;
    bool Dodged = false;
    bool Resisted = false;
    bool CriticalHit = false;
    ElementOutputTypes ElementOutputType = ElementOutputTypes::NORMAL;

    int HitValue = 100;
    int BaseOutput = 0;
    int AffinityOutput = 0;
    int CriticalOutput = 0;
    int ElementalOutput = 0;
    int OutputValue = 0;  ///< The sum of the four above; damage is negative.

    bool Activated = false;
    ActorStates StateWhenActivated = ActorStates::IDLE;  ///< The source's.
    int TotalApplied = 0;  ///< By how much the attribute really changed.

private:
    void SetActors(const Ref<ActorController>& source, const Ref<ActorController>& target);
    bool ActsOnLanding() const;
    void ComputeValues(int hitValue);
    void AddDamageBonuses();
};

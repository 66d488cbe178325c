#pragma once

#include "battle/rules/outputs/i_output_activator.h"
#include "battle/rules/outputs/output_data.h"
#include "engine/scene/scene_object.h"

/// One hit of one activation on one target, with a record for each of its effects.
class OutputAction : public base::Object {
public:
    /// Builds the records, in the order of the effects. `outputMod` is the hit's worth, in percent of a whole one.
    void Ready(const Ref<IOutputActivator>& activator, const Ref<ZANTHLogic::IConditional>& initiator, int outputMod,
        int primaryID, int secondaryID, const Ref<ActorController>& actionTarget, const Ref<SceneObject>& moveTarget,
        const List<Ptr<PropertyController>>& propertyControllers, bool forceHit);
    void GenericReady(const std::string& attribute, const std::string& aid, int outputMod, int amount,
        const Ref<ActorController>& source, const Ref<ActorController>& target);

    /// Lands the records of one effect.
    void ActivateOutput(std::string_view propertyID);
    /// The damage that its records will do to its target, as a positive number.
    float GetActionDamage() const;

    const std::string& GroupID() const;
    int PrimaryActionID() const;
    int SecondaryActionID() const;
    std::string ToString() const;

    std::string ActionID;
    Ref<SceneObject> MoveTarget;  ///< What the move aims this hit at.
    int OutputMod = 100;
    Ref<ActorController> ActionTarget;
    bool Activated = false;
    List<Ptr<OutputData>> Outputs;

private:
    mutable std::string _groupID;
};

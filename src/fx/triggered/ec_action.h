#pragma once

#include "core/i_renderable.h"
#include "engine/scene/component.h"
#include "fx/i_trigger_listener.h"
#include "platform/guid.h"

/// One entry of an `ECActionSet`: a general effect, the object that it plays on, and what starts it.
class ECAction : public base::Object, public ITriggerListener, public IRenderable {
public:
    enum class DependencyReqs { TRIGGERED, NOT_TRIGGERED };

    /// Asks that the trigger of another action has fired, or that it has not.
    struct DependencyInfo : IRenderable {
        static void Describe(base::Type<DependencyInfo>& type);

        std::string DisplayName() const override { return DependencyID; }
        bool IsMetBy(const ECAction& action) const;

        std::string DependencyID;
        DependencyReqs DependencyRequirement = DependencyReqs::TRIGGERED;
    };

    static void Describe(base::Type<ECAction>& type);

    void OnTriggered(const Ptr<ZANTHLogic::TriggerPayload>& payload) override;
    std::string DisplayName() const override { return ECTarget ? ECTarget->Name() : "New EC Action"; }

    void Activate();
    bool CheckDependency() const;

    /// How the dependencies of other actions name it.
    std::string UniqueID = platform::Guid::New().ToText();
    Ptr<ZANTHLogic::Trigger> ActivationTrigger;
    Ref<SceneObject> ECTarget;
    /// The effect's template.
    Ref<SceneObject> EC;
    std::string BroadcastID;
    /// The effect loops.
    bool Persistent = false;
    /// Plays as soon as there is a battle.
    bool PlayOnAwake = false;
    bool HasDependency = false;
    /// Once it has played, the target is destroyed with the next change of wave.
    bool CleanUpOnLoad = false;
    List<DependencyInfo> Dependencies;

private:
    void Play() const;

    bool _markedForClean = false;
};

DESCRIBE_ENUM(ECAction::DependencyReqs, TRIGGERED, NOT_TRIGGERED);

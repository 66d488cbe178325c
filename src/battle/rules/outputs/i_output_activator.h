#pragma once

#include <string>

#include "base/list.h"
#include "base/ref.h"

class ActorController;
class OutputAction;

namespace ZANTHLogic {
class IConditional;
}

/// What can ready actions for the ledger: an ability, or an effect that acts by itself.
class IOutputActivator {
public:
    virtual ~IOutputActivator() = default;

    virtual Ref<ActorController> GetSourceActor() = 0;
    virtual std::string GetOutputActionID(int primaryID, int secondaryID) = 0;
    virtual List<Ptr<OutputAction>> CreateOutputActionSet(
        const List<Ref<ActorController>>& primaryTargets, const Ref<ZANTHLogic::IConditional>& initiator, bool forceHit)
        = 0;
};

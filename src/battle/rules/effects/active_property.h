#pragma once

#include <string>

#include "base/ordered_map.h"
#include "battle/rules/battle_types.h"

namespace QEL::Client::Service {
struct ActivePropertyData;
}

/// One instance of an effect on an actor, or an entry that only shows an icon there.
class ActiveProperty : public base::Object {
public:
    explicit ActiveProperty(std::string affinityIconID);
    ActiveProperty(const Ref<ActorController>& source, const Ref<ActorController>& target,
        const Ptr<PropertyController>& property);
    /// Rebuilds an instance of a rejoined match, finding the effect among the source's abilities.
    ActiveProperty(const Ref<ActorController>& source, const Ref<ActorController>& target,
        const QEL::Client::Service::ActivePropertyData& saved);

    /// Applies one output, and adds what it did to `TotalApplied`.
    void Activate(const Ptr<OutputData>& output);
    /// Undoes what the instance holds on its target. The container calls it when it removes the instance.
    void Deactivate();

    Ptr<PropertyData> Data;
    Ref<ActorController> Source;
    Ref<ActorController> Target;
    Ptr<PropertyController> Property;  ///< None for an entry that only shows an icon.
    int TotalApplied = 0;
    int GameTurnAdded = 0;  ///< On the battle's turn count.
    bool AffinityIconActiveProperty = false;
    std::string AffinityIconID;

private:
    void ThawTarget() const;
};

/// Instances in the order they came, each with the count of its target's turns at which it expires.
using ActivePropertyMap = OrderedMap<Ptr<ActiveProperty>, int>;

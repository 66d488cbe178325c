#pragma once

#include "base/enum.h"
#include "base/ref.h"

class ActorController;
class PropertyController;

enum class PropertyEvents { ACTIVATED, DEACTIVATED, NONE };
DESCRIBE_ENUM(PropertyEvents, ACTIVATED, DEACTIVATED, NONE);

/// An effect took hold of an actor, or left one.
struct PropertyEventArgs : base::Object {
    Ref<PropertyController> Source;
    Ptr<base::Object> Data;
    PropertyEvents EventType = PropertyEvents::NONE;
    float TotalApplied = 0;
    Ref<ActorController> Target;  ///< None for a deactivation.
};

/// Listens to one effect; see `PropertyController::RegisterForEvents`.
class IPropertyListener {
public:
    virtual ~IPropertyListener() = default;
    virtual void OnPropertyEvent(const Ptr<PropertyEventArgs>& args) = 0;
};

#pragma once

#include "base/list.h"
#include "base/ref.h"

class ActorController;

/// Something that is aimed at actors.
class IHasTargets {
public:
    virtual ~IHasTargets() = default;
    virtual const List<Ref<ActorController>>& GetCurrentTargets() const = 0;
};

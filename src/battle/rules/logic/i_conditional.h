#pragma once

#include <string>
#include <string_view>

#include "base/list.h"
#include "base/ref.h"
#include "battle/rules/logic/variables.h"
#include "client/data/gameplay_common.h"

namespace ZANTHLogic {

/// A node of the tree that conditions ask: an actor, one of its abilities, or one of an ability's effects.
class IConditional {
public:
    using Nodes = List<Ref<IConditional>>;

    virtual ~IConditional() = default;

    virtual Variables::ComparisonTypeWrapper GetVariable(
        Variables::ComparisonTypes comparisonType, std::string_view variableID)
        = 0;
    /// Empty for an actor.
    virtual Ref<IConditional> Parent() = 0;
    /// The node that holds this one's state.
    virtual Ref<IConditional> GetContainer() = 0;
    virtual GameplayCommon::CoreTypes CoreType() = 0;
    virtual bool HasState(GameplayCommon::CoreStateKeys key, std::string_view value) = 0;
    virtual Nodes GetTargets() = 0;
    /// The targets of its last hit.
    virtual Nodes GetLastImmediateTargets() = 0;
    virtual Nodes GetChildren() = 0;
};

}  // namespace ZANTHLogic

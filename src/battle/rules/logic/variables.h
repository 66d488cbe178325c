#pragma once

#include <string>

#include "base/list.h"
#include "client/data/comparison_types.h"

namespace ZANTHLogic::Variables {

using ZANTHLogic::ComparisonTypes;

/// The shared enumerations that a condition can ask about.
enum class EnumTypes {
    CLASS_TYPE,
    AFFINITY_TYPE,
    ELEMENT_TYPE,
    ACTIVATION_TYPE,
    RANGE_TYPE,
    PROPERTY_TYPE,
    FACTION_TYPE,
    OUTPUT_TYPE,
    TARGET_TYPE,
    ABILITY_TYPE
};
DESCRIBE_ENUM(EnumTypes, CLASS_TYPE, AFFINITY_TYPE, ELEMENT_TYPE, ACTIVATION_TYPE, RANGE_TYPE, PROPERTY_TYPE,
    FACTION_TYPE, OUTPUT_TYPE, TARGET_TYPE, ABILITY_TYPE);

/// A node's answer, or the value that a condition compares it with. The type says which member counts.
struct ComparisonTypeWrapper {
    ComparisonTypes ComparisonType = ComparisonTypes::NONE;
    float F = 0;
    int I = 0;
    bool B = false;
    std::string S = {};
    List<std::string> L = {};
};

}  // namespace ZANTHLogic::Variables

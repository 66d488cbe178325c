#pragma once

#include <string>

#include "base/list.h"
#include "client/data/comparison_types.h"

/// The vocabulary of conditions. They name a variable and an operator by its index, so never reorder these lists.
namespace ZANTHLogic::Variables {

using ZANTHLogic::ComparisonTypes;
using Names = List<std::string>;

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
    std::string ValueText() const;
    /// "INT(3)".
    std::string ToString() const;

    ComparisonTypes ComparisonType = ComparisonTypes::NONE;
    float F = 0;
    int I = 0;
    bool B = false;
    std::string S = {};
    List<std::string> L = {};
};

extern const Names IntVariables;
extern const Names FloatVariables;
extern const Names StringVariables;
extern const Names ListStringVariables;
extern const Names BoolVariables;
extern const Names EnumVariables;
extern const Names PercentageVariables;
extern const Names BoolOperators;
extern const Names IntOperators;
extern const Names FloatOperators;
extern const Names StringOperators;
extern const Names ListOperators;

const Names& GetVariableListByComparisonType(ComparisonTypes type);
const Names& GetOperatorsForComparisonType(ComparisonTypes type);
/// The names of that enumeration's values.
Names GetVariableListByEnumType(EnumTypes type);
// Empty for an index outside the list.
std::string GetVariableByIndexAndType(int index, ComparisonTypes type);
std::string GetOperatorByIndex(int index, ComparisonTypes comparisonType);
std::string GetEnumByIndex(int index, EnumTypes type);

/// The answer `a` stands on the left, and its type decides. An operator that the type lacks gives false.
bool Compare(const ComparisonTypeWrapper& a, const ComparisonTypeWrapper& b, std::string_view op);
bool CompareInt(int a, int b, std::string_view op);
bool CompareFloat(float a, float b, std::string_view op);
bool CompareBool(bool a, bool b, std::string_view op);
bool CompareString(std::string_view a, std::string_view b, std::string_view op);
/// "==" means that the list holds `b`.
bool CompareList(const Names& list, const std::string& b, std::string_view op);

}  // namespace ZANTHLogic::Variables

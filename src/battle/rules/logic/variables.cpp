#include "battle/rules/logic/variables.h"

#include "base/not_built.h"

namespace ZANTHLogic::Variables {

auto ComparisonTypeWrapper::ToString() const -> std::string
{
    NOT_BUILT();
    return {};
}

const Names IntVariables;

const Names FloatVariables;

const Names StringVariables;

const Names ListStringVariables;

const Names BoolVariables;

const Names EnumVariables;

const Names PercentageVariables;

const Names BoolOperators;

const Names IntOperators;

const Names FloatOperators;

const Names StringOperators;

const Names ListOperators;

auto GetVariableListByComparisonType(ComparisonTypes type) -> const Names&
{
    NOT_BUILT();
    static const Names none;
    return none;
}

auto GetOperatorsForComparisonType(ComparisonTypes type) -> const Names&
{
    NOT_BUILT();
    static const Names none;
    return none;
}

auto GetVariableListByEnumType(EnumTypes type) -> Names
{
    NOT_BUILT();
    return {};
}

auto GetVariableByIndexAndType(int index, ComparisonTypes type) -> std::string
{
    NOT_BUILT();
    return {};
}

auto GetOperatorByIndex(int index, ComparisonTypes comparisonType) -> std::string
{
    NOT_BUILT();
    return {};
}

auto GetEnumByIndex(int index, EnumTypes type) -> std::string
{
    NOT_BUILT();
    return {};
}

auto Compare(const ComparisonTypeWrapper& a, const ComparisonTypeWrapper& b, std::string_view op) -> bool
{
    NOT_BUILT();
    return {};
}

auto CompareInt(int a, int b, std::string_view op) -> bool
{
    NOT_BUILT();
    return {};
}

auto CompareFloat(float a, float b, std::string_view op) -> bool
{
    NOT_BUILT();
    return {};
}

auto CompareBool(bool a, bool b, std::string_view op) -> bool
{
    NOT_BUILT();
    return {};
}

auto CompareString(std::string_view a, std::string_view b, std::string_view op) -> bool
{
    NOT_BUILT();
    return {};
}

auto CompareList(const Names& list, const std::string& b, std::string_view op) -> bool
{
    NOT_BUILT();
    return {};
}

}  // namespace ZANTHLogic::Variables

#include "battle/rules/logic/condition.h"

#include "base/not_built.h"

namespace ZANTHLogic {

void Condition::Describe(base::Type<Condition>& type)
{
    NOT_BUILT();
}

auto Condition::CheckAll(const Ref<IConditional>& conditional, const List<Ptr<Condition>>& conditions,
    LogicTypes logicType, const Ref<IConditional>& source) -> bool
{
    NOT_BUILT();
    return {};
}

auto Condition::GetFocusConditionals(const Ref<IConditional>& conditional, ConditionFocusTypes focusType,
    GameplayCommon::CoreTypes conditionalType, const Ref<IConditional>& source) -> IConditional::Nodes
{
    NOT_BUILT();
    return {};
}

auto Condition::Check(const Ref<IConditional>& source) const -> bool
{
    NOT_BUILT();
    return {};
}

auto Condition::Check(const Ref<IConditional>& source, std::string_view id, std::string_view op,
    ComparisonTypes comparisonType) const -> bool
{
    NOT_BUILT();
    return {};
}

auto Condition::GetValueFromComparisonType(ComparisonTypes comparisonType) const -> Variables::ComparisonTypeWrapper
{
    NOT_BUILT();
    return {};
}

auto Condition::ConvertStringToValues(std::string_view s, ComparisonTypes comparisonType) -> bool
{
    NOT_BUILT();
    return {};
}

auto Condition::Test() const -> std::string
{
    NOT_BUILT();
    return {};
}

void Condition::SetTest(const std::string& test)
{
    NOT_BUILT();
}

auto Condition::VarID() const -> std::string
{
    NOT_BUILT();
    return {};
}

auto Condition::VarOP() const -> std::string
{
    NOT_BUILT();
    return {};
}

auto Condition::VarVal() const -> std::string
{
    NOT_BUILT();
    return {};
}

auto Condition::GetText() const -> std::string
{
    NOT_BUILT();
    return {};
}

}  // namespace ZANTHLogic

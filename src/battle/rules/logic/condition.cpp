/*
 * Turns a one-line test from content into indices and a typed value, then puts that question to
 * nodes of the battle tree. Loading ends in `ReadTest`, which looks each word up in the tables of
 * `Variables`. `CheckAll` finds the nodes that a condition is about and passes each to `Check`,
 * which fetches the node's answer and has `Variables::Compare` judge it. The indices select the
 * type, variable and operator, so both the check and the display text resolve them through the
 * same tables.
 */
#include "battle/rules/logic/condition.h"

#include "base/format.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/type.h"
#include "battle/rules/logic/trigger.h"

namespace ZANTHLogic {

using GameplayCommon::CoreTypes;

namespace {

template<class Number>
bool Store(std::optional<Number> parsed, Number& value)
{
    // A failed parse writes the old value back, so the caller's field keeps what it had.
    value = parsed.value_or(value);
    return parsed.has_value();
}

int IndexAmong(const Variables::Names& names, const std::string& word)
{
    const int index = names.IndexOf(word);
    // The error lists the allowed words, and throwing keeps a negative index out of the
    // condition's fields.
    if (index < 0)
        throw base::Error(Format("\"{0}\" is none of: {1}", word, base::Join(names, ", ")));
    return index;
}

std::string Shortened(const std::string& text)
{
    constexpr size_t Longest = 12;
    constexpr std::string_view Ellipsis = "...";
    // Twelve characters stay whole; thirteen become the first nine plus the dots, so the result is
    // never longer than twelve.
    return text.size() > Longest ? text.substr(0, Longest - Ellipsis.size()).append(Ellipsis) : text;
}

}  // namespace

void Condition::Describe(base::Type<Condition>& type)
{
    // `ReadTest` runs once the fields are read, so a non-empty `Test` overrides any indices and
    // value that were given separately.
    type.Field("Test", &Condition::Test)
        .Field("ExpectedOutcome", &Condition::ExpectedOutcome)
        .Field("FocusOrigin", &Condition::FocusOrigin)
        .Field("FocusCoreType", &Condition::FocusCoreType)
        .Field("VariableComparisonIndex", &Condition::VariableComparisonIndex)
        .Field("VariableIDIndex", &Condition::VariableIDIndex)
        .Field("VariableOperatorIndex", &Condition::VariableOperatorIndex)
        .Field("EnumValueIndex", &Condition::EnumValueIndex)
        .Field("BoolValue", &Condition::BoolValue)
        .Field("IntValue", &Condition::IntValue)
        .Field("FloatValue", &Condition::FloatValue)
        .Field("PercentageValue", &Condition::PercentageValue)
        .Field("StringValue", &Condition::StringValue)
        .Field("EnumValue", &Condition::EnumValue)
        .Field("ListValue", &Condition::ListValue)
        .Field("ConditionText", &Condition::ConditionText)
        .Field("ConditionStateValue", &Condition::ConditionStateValue)
        .AfterRead(&Condition::ReadTest);
}

void Condition::ReadTest()
{
    // Without a `Test` the condition keeps the indices and values read field by field.
    if (Test.empty())
        return;
    // Skipping empty parts lets several spaces count as one. The value itself cannot contain a
    // space, as that would make a fifth word.
    const auto words = base::Split(Test, ' ', base::EmptyParts::Skip);
    const auto type = words.size() == 4 ? ParseEnum<ComparisonTypes>(words[0]) : std::nullopt;
    // `type` is tested first because the conversion dereferences it. The conversion also stores
    // the value, which for an enum is the `EnumValue` looked up further down.
    if (!type || !ConvertStringToValues(words[3], *type))
        throw base::Error(Format("\"{0}\" is no test such as \"PERCENTAGE hp < 0.5\"", Test));

    VariableComparisonIndex = static_cast<int>(*type);
    VariableIDIndex = IndexAmong(Variables::GetVariableListByComparisonType(*type), words[1]);
    VariableOperatorIndex = IndexAmong(Variables::GetOperatorsForComparisonType(*type), words[2]);
    // `EnumType` is read from `VariableIDIndex`, so that index has to be set before this. For an
    // enum test the second word names the enum and the fourth one of its values.
    if (*type == ComparisonTypes::ENUM)
        EnumValueIndex = IndexAmong(Variables::GetVariableListByEnumType(EnumType()), EnumValue);
}

// Null entries are skipped in both modes, with different results: a list of nothing but nulls
// fails under OR and passes under AND.
bool Condition::CheckAll(const Ref<IConditional>& conditional, const List<Ptr<Condition>>& conditions,
    LogicTypes logicType, const Ref<IConditional>& source)
{
    if (conditions.IsEmpty())
        return true;
    const auto holds = [&](const Condition& condition) {
        const auto nodes = GetFocusConditionals(conditional, condition.FocusOrigin, condition.FocusCoreType, source);
        // With nobody to ask the condition fails, even if `ExpectedOutcome` is false. One failing
        // node among several targets is enough to fail it too.
        return !nodes.IsEmpty() && nodes.All([&condition](const auto& node) { return condition.Check(node); });
    };
    if (logicType == LogicTypes::OR)
        return conditions.Any([&holds](const auto& condition) { return condition && holds(*condition); });
    return conditions.All([&holds](const auto& condition) { return !condition || holds(*condition); });
}

IConditional::Nodes Condition::GetFocusConditionals(const Ref<IConditional>& conditional, ConditionFocusTypes focusType,
    CoreTypes conditionalType, const Ref<IConditional>& source)
{
    switch (focusType) {
    case ConditionFocusTypes::CONDITIONAL:
        // The search may find nothing, and the list then holds one empty reference. It does not
        // count as an empty list, but `Check` rejects the empty node.
        return {Trigger::SearchUpwards(conditional, conditionalType)};
    case ConditionFocusTypes::SOURCE:
        return {Trigger::SearchUpwards(source, conditionalType)};
    case ConditionFocusTypes::CONDITIONAL_TARGETS:
        // Targets are returned as they are, without a search for `conditionalType`. `Check`
        // compares their level afterwards, so a target of another level fails the condition unless
        // `FocusCoreType` is `NONE`.
        return conditional ? conditional->GetTargets() : IConditional::Nodes();
    case ConditionFocusTypes::CONDITIONAL_IMMEDIATE_TARGETS:
        return conditional ? conditional->GetLastImmediateTargets() : IConditional::Nodes();
    }
    return {};
}

bool Condition::Check(const Ref<IConditional>& source) const
{
    // `VarID` and `VarOP` return temporary strings; they outlive the call, so the views passed on
    // stay valid throughout it.
    return Check(source, VarID(), VarOP(), ComparisonType());
}

bool Condition::Check(
    const Ref<IConditional>& source, std::string_view id, std::string_view op, ComparisonTypes comparisonType) const
{
    // A missing node or one of the wrong level fails outright. `ExpectedOutcome` does not turn
    // these failures into passes.
    if (!source)
        return false;
    if (FocusCoreType != CoreTypes::NONE && source->CoreType() != FocusCoreType) {
        base::LogError(Format("Condition failed because source ({0}) was not correct core type ({1})!",
            EnumName(source->CoreType()), EnumName(FocusCoreType)));
        return false;
    }
    const auto answer = source->GetVariable(comparisonType, id);
    // `ExpectedOutcome` inverts only the comparison. With hp at 0.3, the test `hp < 0.5` compares
    // as true, so it passes when true is expected and fails when false is.
    return Variables::Compare(answer, GetValueFromComparisonType(comparisonType), op) == ExpectedOutcome;
}

Variables::ComparisonTypeWrapper Condition::GetValueFromComparisonType(ComparisonTypes comparisonType) const
{
    switch (comparisonType) {
    case ComparisonTypes::BOOL:
        return {.ComparisonType = comparisonType, .B = BoolValue};
    case ComparisonTypes::FLOAT:
        return {.ComparisonType = comparisonType, .F = FloatValue};
    case ComparisonTypes::PERCENTAGE:
        return {.ComparisonType = comparisonType, .F = PercentageValue};
    case ComparisonTypes::INT:
        return {.ComparisonType = comparisonType, .I = IntValue};
    case ComparisonTypes::STRING:
        return {.ComparisonType = comparisonType, .S = StringValue};
    case ComparisonTypes::ENUM:
        return {.ComparisonType = comparisonType, .S = EnumValue};
    case ComparisonTypes::LIST:
        // The one text to look for goes into `S`, not `L`, because `CompareList` searches the
        // node's list for the `S` of this side.
        return {.ComparisonType = comparisonType, .S = ListValue};
    default:
        return {.ComparisonType = comparisonType};
    }
}

// Only the field of the given type is written. For a bool, any text other than exactly `true`
// stores false and still counts as converted.
bool Condition::ConvertStringToValues(std::string_view s, ComparisonTypes comparisonType)
{
    switch (comparisonType) {
    case ComparisonTypes::FLOAT:
        return Store(base::ParseFloat(s), FloatValue);
    case ComparisonTypes::PERCENTAGE:
        return Store(base::ParseFloat(s), PercentageValue);
    case ComparisonTypes::INT:
        return Store(base::ParseInt(s), IntValue);
    case ComparisonTypes::BOOL:
        BoolValue = s == "true";
        break;
    case ComparisonTypes::STRING:
        StringValue = s;
        break;
    case ComparisonTypes::ENUM:
        EnumValue = s;
        break;
    case ComparisonTypes::LIST:
        ListValue = s;
        break;
    case ComparisonTypes::NONE:
        break;
    }
    return true;
}

void Condition::UpdateConditionText()
{
    // `Check` compares the text in `EnumValue`, while `VarVal` shows the entry at
    // `EnumValueIndex`. After a change of the index this brings the two back in line; the other
    // types have no such pair.
    if (ComparisonType() == ComparisonTypes::ENUM)
        EnumValue = VarVal();
}

std::string Condition::VarID() const
{
    return Variables::GetVariableByIndexAndType(VariableIDIndex, ComparisonType());
}

std::string Condition::VarOP() const
{
    return Variables::GetOperatorByIndex(VariableOperatorIndex, ComparisonType());
}

std::string Condition::VarVal() const
{
    switch (ComparisonType()) {
    case ComparisonTypes::PERCENTAGE:
        // The stored value is a fraction, so 0.5 on hp is shown as 50 followed by `% max_hp`.
        return base::ToText(PercentageValue * 100) + "% max_" + VarID();
    case ComparisonTypes::ENUM:
        return Variables::GetEnumByIndex(EnumValueIndex, EnumType());
    case ComparisonTypes::LIST:
        // `ValueText` would join `L`, which a condition leaves empty, so the list's search text is
        // returned directly.
        return ListValue;
    default:
        return GetValueFromComparisonType(ComparisonType()).ValueText();
    }
}

std::string Condition::GetText() const
{
    const std::string outcome = ExpectedOutcome ? "PASS" : "FAIL";
    // `NONE` has no variable, operator or value worth showing, so the line ends here.
    if (ComparisonType() == ComparisonTypes::NONE)
        return outcome + "  ALWAYS";
    return Format("{0}  when  ( {1} . {2} . {3}  {4}  {5} )", outcome, EnumName(FocusOrigin), EnumName(FocusCoreType),
        VarID(), VarOP(), Shortened(VarVal()));
}

}  // namespace ZANTHLogic

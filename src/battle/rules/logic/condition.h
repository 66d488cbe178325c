#pragma once

#include "base/describe.h"
#include "battle/rules/logic/i_conditional.h"
#include "core/i_renderable.h"

namespace ZANTHLogic {

/// A question to an actor, an ability or an effect. Content writes it as `Test: PERCENTAGE hp < 0.5`.
class Condition : public base::Object, public IRenderable {
public:
    enum class LogicTypes { AND, OR };
    /// Whom a condition asks: the node under test, its targets, the trigger's owner, or the targets of its last hit.
    enum class ConditionFocusTypes { CONDITIONAL, CONDITIONAL_TARGETS, SOURCE, CONDITIONAL_IMMEDIATE_TARGETS };

    static void Describe(base::Type<Condition>& type);

    /// An empty list passes. A condition holds when it has someone to ask, and all of them pass.
    static bool CheckAll(const Ref<IConditional>& conditional, const List<Ptr<Condition>>& conditions,
        LogicTypes logicType, const Ref<IConditional>& source);
    static IConditional::Nodes GetFocusConditionals(const Ref<IConditional>& conditional, ConditionFocusTypes focusType,
        GameplayCommon::CoreTypes conditionalType, const Ref<IConditional>& source);

    bool Check(const Ref<IConditional>& source) const;
    bool Check(const Ref<IConditional>& source, std::string_view id, std::string_view op,
        ComparisonTypes comparisonType) const;

    Variables::ComparisonTypeWrapper GetValueFromComparisonType(ComparisonTypes comparisonType) const;
    /// False, with nothing changed, when the type needs a number and the text is none.
    [[nodiscard]] bool ConvertStringToValues(std::string_view s, ComparisonTypes comparisonType);

    /// Takes `EnumValue` from `EnumValueIndex`.
    void UpdateConditionText();
    std::string VarID() const;
    std::string VarOP() const;
    std::string VarVal() const;
    std::string GetText() const;
    std::string DisplayName() const override { return GetText(); }

    /// The type, variable, operator and value in one line. Loading it fills the indices and the value below.
    std::string Test;
    bool ExpectedOutcome = true;
    ConditionFocusTypes FocusOrigin = ConditionFocusTypes::CONDITIONAL;
    /// The level of the node that is asked. `NONE` takes any target, but finds no node by itself.
    GameplayCommon::CoreTypes FocusCoreType = GameplayCommon::CoreTypes::ABILITY;

    int VariableComparisonIndex = 0;  ///< One of `ComparisonTypes`.
    int VariableIDIndex = 0;
    int VariableOperatorIndex = 0;
    int EnumValueIndex = 0;

    bool BoolValue = false;
    int IntValue = 0;
    float FloatValue = 0;
    float PercentageValue = 0;  ///< 0.5 is half.
    std::string StringValue;
    std::string EnumValue;
    std::string ListValue;

    // Notes of the designer.
    std::string ConditionText;
    std::string ConditionStateValue;

private:
    void ReadTest();
    ComparisonTypes ComparisonType() const { return static_cast<ComparisonTypes>(VariableComparisonIndex); }
    Variables::EnumTypes EnumType() const { return static_cast<Variables::EnumTypes>(VariableIDIndex); }
};

DESCRIBE_ENUM(Condition::LogicTypes, AND, OR);
DESCRIBE_ENUM(Condition::ConditionFocusTypes, CONDITIONAL, CONDITIONAL_TARGETS, SOURCE, CONDITIONAL_IMMEDIATE_TARGETS);

}  // namespace ZANTHLogic

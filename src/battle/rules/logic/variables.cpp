/*
 * Holds the variable and operator names that conditions may use, and compares a node's answer with
 * a condition's value. A comparison type selects one table of variables and one of operators, and
 * an index then selects the entry. The lookups by index return an empty string when nothing is
 * there. `Compare` picks the typed comparison, and all of these build on `CompareEquality`, so an
 * operator that a type does not support gives false.
 */
#include "battle/rules/logic/variables.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "client/data/gameplay_common.h"

namespace ZANTHLogic::Variables {

namespace {

template<class Enum>
Names NamesOf()
{
    // An index into the result is a position in `EnumValues`, not necessarily the number behind
    // the enum value.
    return List<Enum>(EnumValues<Enum>()).Map(EnumName<Enum>);
}

std::string EntryAt(const Names& names, int index)
{
    return names.HasIndex(index) ? names[index] : "";
}

bool CompareEquality(bool equal, std::string_view op)
{
    // True only for the one operator that fits: `==` if the two are equal, `!=` if not. Ordering
    // operators and unknown ones give false, which `CompareNumbers` relies on.
    return op == (equal ? "==" : "!=");
}

template<class Number>
bool CompareNumbers(Number a, Number b, std::string_view op)
{
    // For 3 and 5 with `<=`, the equality part gives false and `3 <= 5` then decides. Equality of
    // floats is exact, without a tolerance.
    return CompareEquality(a == b, op) || (op == "<=" && a <= b) || (op == ">=" && a >= b) || (op == "<" && a < b)
        || (op == ">" && a > b);
}

// Serves types without a table, so that the getters below can return a reference and index 0 still
// gives a word.
const Names NoChoice = {"none"};

}  // namespace

// Conditions can store positions in these lists, so inserting or reordering entries changes what a
// stored index means. Tests written as text are looked up by name on loading and do not depend on
// the order.
const Names IntVariables = {"cooldown", "special_cost", "special_add", "special", "rarity", "hp", "mxhp", "shld",
    "mxshld", "strength", "intelligence", "initiative", "will", "accuracy", "evasion", "magic_evasion", "resist",
    "luck", "fortitude", "thorns"};
const Names FloatVariables = {"hp", "mxhp", "shld", "mxshld", "strength", "intelligence", "initiative", "will",
    "accuracy", "evasion", "magic_evasion", "resist", "luck", "fortitude", "thorns"};
const Names StringVariables = {"id", "owner", "last_emote"};
const Names ListStringVariables
    = {"prev_events", "active_property_families", "active_property_ids", "removed_last_turn_property_ids"};
const Names BoolVariables = {"empowered", "stun", "sleep", "chill", "bleed", "burn", "exhaust", "slow", "poison",
    "haste", "taunt", "protect", "shaken"};
// A condition casts its index into this list straight to `EnumTypes`. That holds only while the
// enum counts up from zero without gaps and is listed in that order.
const Names EnumVariables = NamesOf<EnumTypes>();
const Names PercentageVariables = {"hp", "shld"};

const Names BoolOperators = {"==", "!="};
const Names IntOperators = {"==", "!=", "<=", ">=", "<", ">"};
// This and the next two copy lists defined above. Objects at this level are initialised from top
// to bottom within the file, so the originals must stay first.
const Names FloatOperators = IntOperators;
const Names StringOperators = BoolOperators;
const Names ListOperators = BoolOperators;

std::string ComparisonTypeWrapper::ValueText() const
{
    switch (ComparisonType) {
    case ComparisonTypes::BOOL:
        return base::ToText(B);
    case ComparisonTypes::FLOAT:
    case ComparisonTypes::PERCENTAGE:
        return base::ToText(F);
    case ComparisonTypes::INT:
        return base::ToText(I);
    case ComparisonTypes::STRING:
    case ComparisonTypes::ENUM:
        return S;
    case ComparisonTypes::LIST:
        // Shows the node's side of a list comparison. A condition keeps its single search text in
        // `S`, which does not appear here.
        return base::Join(L, ", ");
    default:
        return {};
    }
}

std::string ComparisonTypeWrapper::ToString() const
{
    // An int of 3 reads `INT(3)`, which tells it apart from a float or a string with the same
    // text.
    return ComparisonType == ComparisonTypes::NONE ? "" : EnumName(ComparisonType) + "(" + ValueText() + ")";
}

const Names& GetVariableListByComparisonType(ComparisonTypes type)
{
    switch (type) {
    case ComparisonTypes::BOOL:
        return BoolVariables;
    case ComparisonTypes::FLOAT:
        return FloatVariables;
    case ComparisonTypes::INT:
        return IntVariables;
    case ComparisonTypes::PERCENTAGE:
        return PercentageVariables;
    case ComparisonTypes::STRING:
        return StringVariables;
    case ComparisonTypes::ENUM:
        return EnumVariables;
    case ComparisonTypes::LIST:
        return ListStringVariables;
    default:
        return NoChoice;
    }
}

const Names& GetOperatorsForComparisonType(ComparisonTypes type)
{
    switch (type) {
    case ComparisonTypes::BOOL:
        return BoolOperators;
    case ComparisonTypes::FLOAT:
    case ComparisonTypes::PERCENTAGE:
        return FloatOperators;
    case ComparisonTypes::INT:
        return IntOperators;
    // Strings and enums share their operators because enum values are compared by name, as text.
    case ComparisonTypes::STRING:
    case ComparisonTypes::ENUM:
        return StringOperators;
    case ComparisonTypes::LIST:
        return ListOperators;
    default:
        return NoChoice;
    }
}

Names GetVariableListByEnumType(EnumTypes type)
{
    using namespace GameplayCommon;
    // In the order of `EnumTypes`.
    static const List<Names> valueNames = {NamesOf<ClassTypes>(), NamesOf<AffinityTypes>(), NamesOf<ElementTypes>(),
        NamesOf<ActivationTypes>(), NamesOf<RangeTypes>(), NamesOf<PropertyTypes>(), NamesOf<FactionTypes>(),
        NamesOf<OutputTypes>(), NamesOf<TargetTypes>(), NamesOf<AbilityTypes>()};
    // Type 2 selects the names of `ElementTypes`. A type beyond the list gives no names, so a
    // lookup by index ends in an empty string and a search by word finds nothing.
    const int index = static_cast<int>(type);
    return valueNames.HasIndex(index) ? valueNames[index] : Names();
}

std::string GetVariableByIndexAndType(int index, ComparisonTypes type)
{
    return EntryAt(GetVariableListByComparisonType(type), index);
}

std::string GetOperatorByIndex(int index, ComparisonTypes comparisonType)
{
    return EntryAt(GetOperatorsForComparisonType(comparisonType), index);
}

std::string GetEnumByIndex(int index, EnumTypes type)
{
    return EntryAt(GetVariableListByEnumType(type), index);
}

// The type of `a`, the node's answer, decides which members are read; the type of `b` is not
// looked at. Both sides must therefore have been filled for the same type.
bool Compare(const ComparisonTypeWrapper& a, const ComparisonTypeWrapper& b, std::string_view op)
{
    switch (a.ComparisonType) {
    case ComparisonTypes::BOOL:
        return CompareBool(a.B, b.B, op);
    case ComparisonTypes::FLOAT:
    case ComparisonTypes::PERCENTAGE:
        return CompareFloat(a.F, b.F, op);
    case ComparisonTypes::INT:
        return CompareInt(a.I, b.I, op);
    case ComparisonTypes::STRING:
    case ComparisonTypes::ENUM:
        return CompareString(a.S, b.S, op);
    case ComparisonTypes::LIST:
        // The sides are not alike here: `a` brings a whole list and `b` a single entry.
        return CompareList(a.L, b.S, op);
    default:
        base::LogError("Comparison fell through: " + EnumName(a.ComparisonType));
        // An answer without a type counts as a match, so a condition that expects true passes and
        // one that expects false fails.
        return true;
    }
}

bool CompareInt(int a, int b, std::string_view op)
{
    return CompareNumbers(a, b, op);
}

bool CompareFloat(float a, float b, std::string_view op)
{
    return CompareNumbers(a, b, op);
}

bool CompareBool(bool a, bool b, std::string_view op)
{
    return CompareEquality(a == b, op);
}

bool CompareString(std::string_view a, std::string_view b, std::string_view op)
{
    // The match is exact, including upper and lower case.
    return CompareEquality(a == b, op);
}

bool CompareList(const Names& list, const std::string& b, std::string_view op)
{
    // Here `==` means that the list contains the entry and `!=` that it does not. For an empty
    // list `!=` is therefore true whatever the entry.
    return CompareEquality(list.Contains(b), op);
}

}  // namespace ZANTHLogic::Variables

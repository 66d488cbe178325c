/*
 * Checks how a condition is read from YAML, described as text, asked of a tree of nodes and
 * combined with others. Read turns one line of text into a condition, and the fixture gives the
 * hero and the foe different answers, so a result tells which of them was asked. Holds goes
 * through CheckAll with a chosen initiator and with Bleed as the source, while the tests that need
 * no walk through the tree call Check on the hero directly.
 */
#include "battle/rules/logic/condition.h"

#include "battle/rules/logic/zanth_logic_config.h"
#include "tests/battle/rules/logic/test_node.h"
#include "tests/support/expected_error.h"
#include "tests/support/gamedata_test.h"

using namespace ZANTHLogic;
using Logic = Condition::LogicTypes;

namespace {

// The braces make the text a YAML flow mapping, so a test can pass bare "key: value" pairs and
// append more after a comma.
Ptr<Condition> Read(const std::string& yaml)
{
    return GamedataTest::Make<Condition>("{" + yaml + "}");
}

class Conditions : public testing::Test, protected TestTree {
protected:
    Conditions()
    {
        // hp carries two separate answers: a PERCENTAGE or FLOAT test sees 0.25, an INT test sees
        // 30.
        Hero.Answers = {{"hp", {.F = 0.25f, .I = 30}}, {"burn", {.B = true}}, {"owner", {.S = "player"}},
            {"CLASS_TYPE", {.S = "LION"}}, {"active_property_ids", {.L = {"burn", "stun"}}}};
        Foe.Answers = {{"hp", {.F = 1}}};
    }

    /// Asks for an event of `initiator`, on behalf of the hero's effect.
    bool Holds(const std::string& yaml, const Ref<IConditional>& initiator)
    {
        // Bleed hangs below Slash and Slash below Hero, so a condition with FocusOrigin SOURCE
        // reaches the hero, whoever the initiator is.
        return Condition::CheckAll(initiator, {Read(yaml)}, Logic::AND, &Bleed);
    }
};

TEST_F(Conditions, CompareTheAnswerWithTheValue)
{
    // Values are compared with their case, and for a list == means that it contains the value. The
    // hero has no answer for stun or ELEMENT_TYPE, so those two != rows pass on an empty answer.
    const std::pair<const char*, bool> cases[] = {
        {"INT hp == 30", true},
        {"INT hp != 30", false},
        {"INT hp <= 30", true},
        {"INT hp >= 31", false},
        {"INT hp < 31", true},
        {"INT hp > 30", false},
        {"PERCENTAGE hp < 0.5", true},
        {"FLOAT hp > 0.5", false},
        {"BOOL burn == true", true},
        {"BOOL burn == True", false},
        {"BOOL stun != true", true},
        {"STRING owner == player", true},
        {"STRING owner == Player", false},
        {"ENUM CLASS_TYPE == LION", true},
        {"ENUM ELEMENT_TYPE != FIRE", true},
        {"LIST active_property_ids == stun", true},
        {"LIST active_property_ids != stun", false},
    };
    for (const auto& [test, holds] : cases) {
        EXPECT_EQ(Read(fmt::format("Test: {}, FocusCoreType: ACTOR", test))->Check(&Hero), holds) << test;
        // ExpectedOutcome: false inverts the result, so every row is checked both ways.
        EXPECT_EQ(
            Read(fmt::format("Test: {}, FocusCoreType: ACTOR, ExpectedOutcome: false", test))->Check(&Hero), !holds)
            << test;
    }
    // An operator that the comparison does not support gives false, even for equal values.
    EXPECT_FALSE(Variables::CompareBool(true, true, ">="));
    EXPECT_FALSE(Variables::CompareInt(1, 1, ""));

    // A condition without a test reports this error and still passes.
    const ExpectedError error("Comparison fell through: NONE");
    EXPECT_TRUE(Read("FocusCoreType: ACTOR")->Check(&Hero));
}

TEST_F(Conditions, NameVariablesAndOperatorsByIndex)
{
    // Index 5 picks hp and index 4 picks <, so the hero's 30 passes against 31.
    const auto stored = Read(
        "VariableComparisonIndex: 3, VariableIDIndex: 5, VariableOperatorIndex: 4, IntValue: 31, FocusCoreType: ACTOR");
    EXPECT_TRUE(stored->Check(&Hero));
    EXPECT_EQ(stored->DisplayName(), "PASS  when  ( CONDITIONAL . ACTOR . hp  <  31 )");
    EXPECT_EQ(Read("Test: PERCENTAGE shld >= 0.5, ExpectedOutcome: false")->GetText(),
        "FAIL  when  ( CONDITIONAL . ABILITY . shld  >=  50% max_shld )");
    // A long value is cut to nine characters and three dots in the description.
    EXPECT_THAT(Read("Test: STRING id == lion_courageousclaw")->GetText(), testing::EndsWith("lion_cour... )"));
    EXPECT_EQ(Read("Test: ENUM PROPERTY_TYPE == NULL")->EnumValueIndex, 9);
    EXPECT_EQ(Variables::GetVariableByIndexAndType(20, ComparisonTypes::INT), "");
    EXPECT_EQ(Variables::GetVariableByIndexAndType(0, ComparisonTypes::NONE), "none");
}

TEST_F(Conditions, RefuseTextThatMakesNoSense)
{
    // The rows fail on a value that is no number, an unknown variable, an operator that BOOL
    // lacks, an unknown enum value and a missing comparison type.
    for (const char* test :
        {"INT hp < many", "INT health < 3", "BOOL burn < true", "ENUM ELEMENT_TYPE == WATER", "hp < 3"})
        EXPECT_ANY_THROW(Read(fmt::format("Test: {}", test))) << test;

    Condition condition;
    condition.PercentageValue = 0.5f;
    // A failed conversion returns false and leaves the earlier value in place.
    EXPECT_FALSE(condition.ConvertStringToValues("half", ComparisonTypes::PERCENTAGE));
    EXPECT_EQ(condition.PercentageValue, 0.5f);
}

TEST_F(Conditions, AskTheNodesInFocus)
{
    const std::string hurt = "Test: PERCENTAGE hp < 0.5, FocusCoreType: ACTOR";
    const std::string targetsHurt = hurt + ", FocusOrigin: CONDITIONAL_TARGETS";
    const std::string lastHitHurt = hurt + ", FocusOrigin: CONDITIONAL_IMMEDIATE_TARGETS";

    EXPECT_TRUE(Holds(hurt, &Slash)) << "an ability passes the question up to its actor";
    EXPECT_FALSE(Holds(hurt, &Bite));
    EXPECT_TRUE(Holds(hurt + ", FocusOrigin: SOURCE", &Bite));
    EXPECT_FALSE(Holds("Test: PERCENTAGE hp < 0.5, FocusCoreType: NONE", &Hero));

    EXPECT_FALSE(Holds(targetsHurt, &Bite)) << "there is nobody to ask";
    Bite.Targets = {&Hero, &Foe};
    Bite.LastHit = {&Hero};
    EXPECT_FALSE(Holds(targetsHurt, &Bite)) << "every target must pass";
    EXPECT_TRUE(Holds(lastHitHurt, &Bite));

    for (const std::string& condition : {hurt, targetsHurt, lastHitHurt})
        EXPECT_FALSE(Holds(condition, nullptr)) << "an event without an initiator";
    // The hero would pass as the initiator, but the focus is the source, and a null source fails.
    EXPECT_FALSE(Condition::CheckAll(&Hero, {Read(hurt + ", FocusOrigin: SOURCE")}, Logic::OR, nullptr));

    // A target is not followed up to its parent as an initiator is: Slash belongs to the hero, who
    // would pass, yet its own type is wrong and the check fails.
    Bite.Targets = {&Slash};
    const ExpectedError error("source (ABILITY) was not correct core type (ACTOR)");
    EXPECT_FALSE(Holds(targetsHurt, &Bite));
}

TEST_F(Conditions, Combine)
{
    const auto yes = Read("Test: BOOL burn == true, FocusCoreType: ACTOR");
    const auto no = Read("Test: BOOL stun == true, FocusCoreType: ACTOR");
    const struct {
        // Null entries are skipped. An empty list passes under OR too, but a list with only a null
        // in it fails OR, because no entry passed.
        List<Ptr<Condition>> Conditions;
        bool All, Any;
    } cases[] = {{{}, true, true}, {{yes, no}, false, true}, {{yes, nullptr}, true, true}, {{no}, false, false},
        {{nullptr}, true, false}};
    for (const auto& [conditions, all, any] : cases) {
        EXPECT_EQ(Condition::CheckAll(&Hero, conditions, Logic::AND, {}), all);
        EXPECT_EQ(Condition::CheckAll(&Hero, conditions, Logic::OR, {}), any);
    }
}

using LogicConfig = GamedataTest;

TEST_F(LogicConfig, HasATextureForEachLayout)
{
    const auto config = ZANTHLogicConfig::GetConfig();
    EXPECT_NE(config->TriggerBackgroundColor, config->ConditionBackgroundColor);
    EXPECT_EQ(config->GetTexture("condition_layout")->Width(), 2);
    // A layout name without a texture gives null.
    EXPECT_FALSE(config->GetTexture("other_layout"));

    ZANTHLogicConfig::BeginBackgroundColor("trigger_layout", config);
    ZANTHLogicConfig::EndBackgroundColor();
}

}  // namespace

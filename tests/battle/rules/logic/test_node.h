/*
 * Gives the logic tests a small tree to question, in which a node returns what the test has stored
 * in it. A node is told its parent on construction and enters itself in the parent's Below, while
 * targets and answers are plain fields that a test may change between checks.
 */
#pragma once

#include "base/ordered_map.h"
#include "battle/rules/logic/i_conditional.h"

/// A node of the condition tree whose answers a test sets.
struct TestNode : base::Object, ZANTHLogic::IConditional {
    using Answer = ZANTHLogic::Variables::ComparisonTypeWrapper;

    explicit TestNode(GameplayCommon::CoreTypes type, TestNode* parent = nullptr)
        : Type(type)
        , Above(parent)
    {
        if (parent)
            parent->Below.Add(this);
    }

    Answer GetVariable(ZANTHLogic::ComparisonTypes comparisonType, std::string_view variableID) override
    {
        // The type is stamped on a copy, so one stored entry can answer an INT question and a
        // PERCENTAGE question in turn.
        Answer answer = Answers.Get(variableID);
        answer.ComparisonType = comparisonType;
        return answer;
    }

    Ref<IConditional> Parent() override { return Above; }
    Ref<IConditional> GetContainer() override { return this; }
    GameplayCommon::CoreTypes CoreType() override { return Type; }
    bool HasState(GameplayCommon::CoreStateKeys, std::string_view) override { return false; }
    Nodes GetTargets() override { return Targets; }
    Nodes GetLastImmediateTargets() override { return LastHit; }
    Nodes GetChildren() override { return Below; }

    GameplayCommon::CoreTypes Type;
    Ref<IConditional> Above;
    Nodes Below;
    Nodes Targets;
    Nodes LastHit;
    OrderedMap<std::string, Answer> Answers;
};

/// A hero with two abilities, one of which has an effect, and a foe with one ability.
struct TestTree {
    // Declaration order matters: a child adds itself to its parent while it is being constructed,
    // so the parent must come first.
    TestNode Hero{GameplayCommon::CoreTypes::ACTOR};
    TestNode Slash{GameplayCommon::CoreTypes::ABILITY, &Hero};
    TestNode Bleed{GameplayCommon::CoreTypes::PROPERTY, &Slash};
    TestNode Guard{GameplayCommon::CoreTypes::ABILITY, &Hero};
    TestNode Foe{GameplayCommon::CoreTypes::ACTOR};
    TestNode Bite{GameplayCommon::CoreTypes::ABILITY, &Foe};
};

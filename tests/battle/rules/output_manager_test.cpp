/*
 * Checks the ledger of action outputs: how action ids are built and parsed, what a record
 * contains, and how records are applied, filtered and rebuilt. An action is first readied under
 * its id and then activated, and the id decides whether a later call is new or already taken.
 * Counters on the ability and the actor supply the changing part of the id, so a test that needs
 * an old id must take it before the activation.
 */
#include "battle/rules/outputs/output_manager.h"

#include "tests/battle/rules/duel_test.h"

using namespace OutputManagerUtility;
using testing::ElementsAre;

namespace {

using Ledger = DuelTest;

List<int> ValuesOf(const List<Ptr<OutputData>>& outputs)
{
    return outputs.Map([](const auto& output) { return output->OutputValue; });
}

TEST(ActionIDs, AreWrittenAndReadBack)
{
    // The bracketed pair holds the primary and secondary numbers, and the rest is the group id:
    // kind, name, the number 12, an underscore and the count 7. Text without such a pair parses to
    // an empty group with 0 and -1.
    EXPECT_EQ(FormatActionID(12, "(GE)", "mana", 7, 0, -1), "(0,-1)(GE)mana12_7");
    const struct {
        const char* ID;
        const char* Group;
        int Primary, Secondary;
    } cases[] = {{"(0,-1)(GE)mana12_7", "(GE)mana12_7", 0, -1}, {"(10,11)(AB)x4_0", "(AB)x4_0", 10, 11},
        {"none", "", 0, -1}, {"", "", 0, -1}};
    for (const auto& [id, group, primary, secondary] : cases)
        EXPECT_EQ(std::tuple(FormatGroupIDFromActionID(id), ParsePrimaryID(id), ParseSecondaryID(id)),
            std::tuple(group, primary, secondary))
            << id;
}

TEST_F(Ledger, ARecordTravelsAsElevenMembers)
{
    const auto strike = Learn("lion_strike");
    // Turns and unique ids are copied into the record when the action set is created, so they are
    // set beforehand.
    Battle()->TurnCount = 9;
    Hero->SetTurn(3);
    Enemy->SetTurn(2);
    Hero->UniqueGameID = 4;
    Enemy->UniqueGameID = 7;

    // The null target produces no action but keeps its place, so the enemy at index 1 gets an id
    // that starts with (1,-1).
    const auto actions = strike->CreateOutputActionSet({nullptr, Enemy}, Hero, false);
    ASSERT_EQ(actions.Count(), 1);
    // Damage reads as a positive 100, while the record below stores the change to health, -100.
    EXPECT_EQ(actions[0]->GetActionDamage(), 100);
    const base::Json json = base::ToJson(actions[0]->Outputs[0]);
    EXPECT_EQ(json.Write(),
        R"j({"aID":"(1,-1)(PR)lion_strike4_0","success":true,"battleTurn":9,"attr":"str","prop":"lion_strike","abil":"lion_strike","srcUid":4,"tarUid":7,"srcTurn":3,"trgTurn":2,"outValue":-100})j");
}

TEST_F(Ledger, KeepsTheFirstActionOfAnId)
{
    const auto strike = Learn("lion_strike");
    const std::string id = strike->GetOutputActionID(0, PrimaryHit);
    OutputManager::ReadyAction(strike, Hero, Enemy, false);
    // Same id as the line above, so this call changes nothing and the enemy stays the recorded
    // target.
    OutputManager::ReadyAction(strike, Hero, Foe(1), false);

    // The effect's name does not match the readied one, so nobody is hurt.
    OutputManager::ReadyAndActivateAction("another_effect", strike, Hero, Foe(1), 0, PrimaryHit, false);
    EXPECT_EQ(Enemy->Health, 1000);
    // Foe(1) is passed in, but the recorded action is applied and the enemy loses the 100.
    OutputManager::ReadyAndActivateAction("lion_strike", strike, Hero, Foe(1), 0, PrimaryHit, false);
    EXPECT_EQ(Enemy->Health, 900);
    EXPECT_EQ(Foe(1)->Health, 1000);
    EXPECT_TRUE(OutputManager::Instance()->GetOutputFromGroup(FormatGroupIDFromActionID(id), "lion_strike")->Activated);
    // Activation moves the strike on to a fresh id, so its next use does not collide with this
    // one.
    EXPECT_NE(strike->GetOutputActionID(0, PrimaryHit), id);
}

TEST_F(Ledger, RecordsGenericChangesByTurn)
{
    OutputManager::Instance()->ApplyPreviousHistory({});
    const int firstCount = Hero->GenericActionCount;
    const auto addMana = [this](int count, int amount) {
        OutputManager::ActivateGenericAction(Hero->UniqueGameID, "mana", count, amount, Hero, Hero);
    };
    // The change of 0 leaves no record and does not use up a count, which is why the count rises
    // by 4 over five turns.
    for (const int amount : {1, 0, 2, 3, 9}) {
        ++Battle()->TurnCount;
        addMana(Hero->GenericActionCount, amount);
    }
    // The count of the first change is used again, so the id is taken and the mana stays as it is.
    addMana(firstCount, -5);

    EXPECT_EQ(Hero->CurrentMana(), 10) << "a change under an id that is taken does nothing";
    EXPECT_EQ(Hero->GenericActionCount, firstCount + 4);
    EXPECT_THAT(ValuesOf(OutputManager::GetAllOutputData()), ElementsAre(1, 2, 3, 9));
    // The turn limits cut off the first record and the last.
    EXPECT_THAT(ValuesOf(OutputManager::GetAllOutputData(1, 4)), ElementsAre(2, 3));
    // The record keeps the requested 9 as its value, but 1 + 2 + 3 had already brought the mana to
    // 6 of 10, so only 4 was applied.
    EXPECT_EQ(OutputManager::GetAllOutputData().back()->TotalApplied, 4);

    // Without a manager a change has no effect and the list of outputs is empty, with no failure
    // in either call.
    engine::DestroyImmediate(OutputManager::Instance());
    addMana(Hero->GenericActionCount, -5);
    EXPECT_EQ(Hero->CurrentMana(), 10);
    EXPECT_TRUE(OutputManager::GetAllOutputData().IsEmpty());
}

TEST_F(Ledger, IsRebuiltFromTheServersRecords)
{
    // The null and the record without an id are dropped. The two records with the id
    // (2,-1)(AB)x1_0 merge into one action with two outputs, in their order.
    const auto history = Make<List<Ptr<OutputData>>>(
        R"j([{aID: "(2,-1)(AB)x1_0", outValue: 1}, {aID: "(2,0)(AB)x1_0"}, null, {outValue: 2}, {aID: "(2,-1)(AB)x1_0", outValue: 3}, {aID: "(3,0)(AB)x1_0"}, {aID: "(2,1)(AB)x1_0"}, {aID: "(2,0)(AB)x1_1"}])j");
    const auto ledger = OutputManager::Instance();
    ledger->ApplyPreviousHistory(OutputManager::BuildActionSetFromOutputList(*history));

    const auto primary = ledger->GetAction("(2,-1)(AB)x1_0");
    EXPECT_THAT(ValuesOf(primary->Outputs), ElementsAre(1, 3));
    EXPECT_EQ(primary->OutputMod, 100);
    // Secondary actions belong to a primary one if both the first number and the group agree, so
    // (3,0) and the group ending in x1_1 stay out.
    EXPECT_FALSE(ledger->HasActionID(""));
    EXPECT_THAT(
        ledger->GetSecondaryActionsForPrimaryAction(primary).Map([](const auto& action) { return action->ActionID; }),
        ElementsAre("(2,0)(AB)x1_0", "(2,1)(AB)x1_0"));
}

}  // namespace

/*
 * Checks how SettingsManager keeps finished tutorials on the device and when it tells the server
 * of them. A tutorial without a checkpoint is only noted on the device; one with a checkpoint is
 * sent along with what was noted before. After a restart and a sign-in, a checkpoint that the
 * server does not hold yet is sent again, while a step without one stays on the device as the way
 * to go on from.
 */
#include "app/settings_manager.h"

#include "client/data/tables/progress/fte_data.h"
#include "progression/tutorial/ftue_manager.h"
#include "tests/support/answer.h"
#include "tests/support/client_test.h"
#include "tests/support/gamedata_test.h"

namespace {

using testing::ElementsAre;

using SettingsManagerTest = SignedInTest;

TEST_F(SettingsManagerTest, OnlyACheckpointTellsTheServerAndThenOfEveryFinishedTutorial)
{
    const auto tutorials = GamedataTest::Make<QEL::Client::Gamedata::FTEWrapper>(R"(
pk: id
items:
  - {id: hint, seq: 1}
  - {id: lesson, seq: 3, skippable_ids: [too_late]}
  - {id: lesson, seq: 2, checkpoint: true}
  - {id: lesson, seq: 1, skippable_ids: [basics]}
)");
    Tables()->FTE = tutorials;
    EXPECT_FALSE(SettingsManager::Instance()->Settings()->FTE);

    int answers = 0;
    // Only answers without an error are counted, so a failed call would leave the count short.
    const auto count = [&](Ptr<ResponseError> error, Ptr<UserSettings>) { answers += error ? 0 : 1; };
    SettingsManager::Instance()->CompleteFTECheckpoint("unknown", count);
    SettingsManager::Instance()->CompleteFTECheckpoint("hint", count);
    RunFrames(2);
    // Neither needs the server, the one being unknown and the other having no checkpoint, yet both
    // must be answered.
    EXPECT_EQ(answers, 2);
    EXPECT_THAT(Requests, testing::IsEmpty());

    Restart();
    SignIn();
    Tables()->FTE = tutorials;
    EXPECT_THAT(SettingsManager::Instance()->GetCompletedFteIds(), ElementsAre("hint"));
    SettingsManager::Instance()->CompleteFTECheckpoint("lesson", count);
    RunUntil([&] { return answers == 3; });
    // The rows of lesson go by seq and not by their order in the table: basics belongs to step 1,
    // before the checkpoint at 2, while too_late belongs to step 3 and is left out.
    EXPECT_THAT(SettingsManager::Instance()->Settings()->FTE.value(), ElementsAre("hint", "lesson", "basics"));
}

TEST_F(SettingsManagerTest, AStepOnTheWayIsTakenUpAgainOnlyUntilTheServerHasRecordedIt)
{
    const auto tutorials = GamedataTest::Make<QEL::Client::Gamedata::FTEWrapper>(R"(
pk: id
items:
  - {id: fte_hub_way, seq: 1, component_ids: [Adventure]}
  - {id: fte_map_lesson, seq: 1, checkpoint: true}
)");
    const auto comeBack = [&] {
        Restart();
        SignIn();
        Tables()->FTE = tutorials;
    };
    Tables()->FTE = tutorials;
    // This step has no checkpoint, so the device alone remembers it and the server hears nothing
    // of it.
    SettingsManager::Instance()->CompleteFTECheckpoint("fte_hub_way", {});
    comeBack();
    EXPECT_THAT(SettingsManager::GetFteWay(), ElementsAre("fte_hub_way"));
    EXPECT_EQ(FtueManager::GetNextAvailableFTE("fte_hub", false), "fte_hub_way");

    // The lesson at the end of the way was done on another device: its checkpoint told the server of the way too.
    OnServer([](sandbox::Call& call) {
        call.Me().Settings().Set("fte", base::Json::Array({"fte_hub_way", "fte_map_lesson"}));
    });
    comeBack();
    EXPECT_THAT(SettingsManager::GetFteWay(), testing::IsEmpty());
    EXPECT_EQ(FtueManager::GetNextAvailableFTE("fte_hub", false), "");
}

TEST_F(SettingsManagerTest, ACheckpointThatTheServerRefusedReachesItAtTheNextLoginWithoutTheWayAhead)
{
    const auto tutorials = GamedataTest::Make<QEL::Client::Gamedata::FTEWrapper>(R"(
pk: id
items:
  - {id: fte_last_of_a_line, seq: 1, checkpoint: true}
  - {id: fte_hub_way, seq: 1, component_ids: [Adventure]}
)");
    Tables()->FTE = tutorials;
    // One refusal is planned, so the attempt at the next login gets through.
    Sandbox.Plan().Fail("/fte/batchUpdateFte", 403);
    Answer<Ptr<UserSettings>> refused;
    SettingsManager::Instance()->CompleteFTECheckpoint("fte_last_of_a_line", refused.Done());
    ASSERT_TRUE(refused.Error());
    SettingsManager::Instance()->CompleteFTECheckpoint("fte_hub_way", {});
    const auto recorded = [&] {
        List<std::string> ids;
        OnServer([&](sandbox::Call& call) {
            for (const base::Json& id : call.Me().Settings()["fte"].Items())
                ids.Add(id.AsString());
        });
        return ids;
    };
    ASSERT_THAT(recorded(), testing::IsEmpty());

    Restart();
    SignIn();
    // The sign-in alone must send the lesson, as the test makes no further call for it.
    ASSERT_TRUE(RunUntil([&] { return recorded().Contains("fte_last_of_a_line"); }, 5))
        << "The device's lesson never reached the server";
    EXPECT_THAT(recorded(), ElementsAre("fte_last_of_a_line")) << "The way ahead waits for its checkpoint.";
    EXPECT_THAT(SettingsManager::GetFteWay(), ElementsAre("fte_hub_way"));

    // Nothing is sent once the server holds it all.
    const int sent = RequestsTo("/fte/batchUpdateFte").Count();
    Restart();
    SignIn();
    RunFor(2);
    EXPECT_EQ(RequestsTo("/fte/batchUpdateFte").Count(), sent);
}

}  // namespace

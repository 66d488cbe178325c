#include "app/settings_manager.h"

#include "client/data/tables/progress/fte_data.h"
#include "progression/tutorial/ftue_manager.h"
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
    const auto count = [&](Ptr<ResponseError> error, Ptr<UserSettings>) { answers += error ? 0 : 1; };
    SettingsManager::Instance()->CompleteFTECheckpoint("unknown", count);
    SettingsManager::Instance()->CompleteFTECheckpoint("hint", count);
    RunFrames(2);
    EXPECT_EQ(answers, 2);
    EXPECT_THAT(Requests, testing::IsEmpty());

    Restart();
    SignIn();
    Tables()->FTE = tutorials;
    EXPECT_THAT(SettingsManager::Instance()->GetCompletedFteIds(), ElementsAre("hint"));
    SettingsManager::Instance()->CompleteFTECheckpoint("lesson", count);
    RunUntil([&] { return answers == 3; });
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

}  // namespace

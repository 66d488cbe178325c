#include "app/achievements_manager.h"
#include "app/login/authenticate_android.h"
#include "client/data/localization/localize.h"
#include "platform/services/stand_in.h"
#include "platform/storage/settings.h"
#include "tests/support/client_test.h"

namespace {

using base::Json;
using platform::StandIn::Calls;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PlatformSignInTest : public SignedInTest {
protected:
    void Authenticate()
    {
        platform::Settings::Override("game_services.player", "wren");
        AuthenticateAndroid::SetSignedOut(false);
        AuthenticationManager::Instance()->Authenticate([this](bool signedIn) { Answers.push_back(signedIn); }, true);
    }

    std::vector<bool> Answers;
};

TEST_F(PlatformSignInTest, ASecondRequestIsDroppedAndARefusedLoginStillCountsAsSignedIn)
{
    Authenticate();
    // The first request is still running, so this one is dropped together with its callback, and
    // one answer comes.
    Authenticate();
    RunFor(1);
    EXPECT_THAT(Answers, ElementsAre(true));
    EXPECT_THAT(RequestsTo("/user/link/google"), SizeIs(1));

    Sandbox.Plan().Fail("/user/login/play", ClientErrorCodes::FORBIDDEN, sandbox::Faults::Always);
    Authenticate();
    RunUntil([this] { return Answers.size() == 2; });
    EXPECT_THAT(RequestsTo("/user/login/play"), testing::Not(IsEmpty()));
    EXPECT_TRUE(Answers.back());
}

TEST_F(PlatformSignInTest, AnAccountThatBelongsToAnotherPlayerCanBeSwitchedTo)
{
    Sandbox.Plan().Fail("/user/link/google", ClientErrorCodes::CONFLICT);
    Authenticate();
    RunFor(1);
    EXPECT_EQ(TextOf("Message"), Localize("ID_GLOBAL_GOOGLE_PLAY_SWITCH_ACCOUNT"));
    Tap("First");
    RunFor(2);
    EXPECT_EQ(TextOf("Message"), Localize("ID_FORCEQUIT_MESSAGE"));
    // The switch ends in the message about quitting, and the waiting callback gets no answer.
    EXPECT_THAT(Answers, IsEmpty());
}

TEST_F(PlatformSignInTest, OnlyMirroredAchievementsAreReportedAndNoneLoadWhileSignedOut)
{
    const auto achievements = AchievementsManager::Instance();
    const auto row = New<AchievementData>();
    achievements->UpdateAchievement(row, 100);
    // Without this reference the update above went nowhere, so the one call counted is that for
    // 50.
    row->GooglePlayRef = "first_light";
    achievements->UpdateAchievement(row, 50);
    EXPECT_THAT(Calls("GameServices.ReportProgress"), SizeIs(1));
    EXPECT_EQ(Calls("GameServices.ReportProgress").back(), Json::Array({"first_light", 50}));

    achievements->LoadAchievements([] { ADD_FAILURE(); });
    RunFrames(3);
}

}  // namespace

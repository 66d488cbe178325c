/*
 * Ends running sessions with a fatal error and follows the player from the alert back to the hub.
 * The error comes either from a planned 430 or 450 answer or from a direct call to
 * HandleFatalError. The tests wait for FatalErrorActive, let time run under the alert, and then
 * either press its First button or destroy the popup. Three of them also note Requests.Count()
 * when the error is up and expect it not to grow.
 */
#include "app/modes/game_mode_manager.h"
#include "app/screens/consent_controller.h"
#include "base/text.h"
#include "client/client_error_manager.h"
#include "client/client_manager.h"
#include "client/data/localization/localize.h"
#include "tests/support/expected_error.h"
#include "tests/support/journey_test.h"
#include "tools/drive/driver.h"

namespace {

constexpr auto AlertMessage = "UI/Windows/GenericPopupDialogue/Frame/Body/Note/Message";

struct Moment {
    const char* Path;
    int Status;
};

// Only 430 picks the maintenance text. Any other status, such as the 450 used here, gets the
// invalid session text.
std::string MessageFor(int status)
{
    return Localize(status == 430 ? "ID_ERROR_MAINTENANCE_MODE" : "ID_ERROR_INVALID_SESSION");
}

/// A server that ends the session on one answer of the login chain or of the hub, which then keeps opening its
/// screens: the daily calendar and its letters come with the login.
class LostSession : public JourneyTest, public testing::WithParamInterface<Moment> {
protected:
    LostSession() { WithLoginGifts = true; }
};

TEST_P(LostSession, NothingLeavesAndNoScreenMeetsAnEmptyPlayerUntilContinueSignsInAgain)
{
    const Moment moment = GetParam();
    // Planned before Start, because the login requests it may have to hit go out during the start
    // itself.
    Server().Plan().Fail(moment.Path, moment.Status);
    Options.NoTutorial = true;
    Start();
    // A failure early in the login can raise the error before the consent screen is there, so the
    // wait ends at whichever comes first. Only without an error is consent given, followed by a
    // longer wait for the requests that come later.
    RunUntil([] { return ClientErrorManager::FatalErrorActive || engine::FindComponent<ConsentController>(); });
    if (!ClientErrorManager::FatalErrorActive) {
        Tap("ConsentToggle");
        Tap("ConsentButton");
        RunUntil([] { return ClientErrorManager::FatalErrorActive; }, 120);
    }
    const int heard = Requests.Count();

    // What screens, timers and the socket's end do meanwhile: the calendar and the live-match check among them.
    RunFor(8);
    // Collects the paths instead of comparing two counts, so that a failure names the requests
    // that went out.
    List<std::string> after;
    for (int i = heard; i < Requests.Count(); ++i)
        after.Add(Requests[i].Path);
    EXPECT_THAT(after, testing::IsEmpty());
    EXPECT_EQ(TextOf(AlertMessage), MessageFor(moment.Status));
    Snapshot(fmt::format("lost_session{}_{}", base::Replace(moment.Path, "/", "_"), moment.Status));

    Tap("First");
    // The title has to be seen first: if the session was lost in the hub, the mode may still be
    // MainMode, and the wait for it could end before anything has happened.
    RunUntil([] { return GameModeManager::Instance()->CurrentModeType == GameModeType::TitleScreenMode; });
    WaitForMode(GameModeType::MainMode);
    EXPECT_FALSE(ClientErrorManager::FatalErrorActive);
    EXPECT_TRUE(ClientManager::Instance()->HasClientDataDownloaded());
}

// TEST_F works on this fixture because it takes WithParamInterface beside its base. GetParam() has
// no value in such a test and must not be called.
TEST_F(LostSession, TheThirdLossInARowEndsTheSessionBeforeItsPauseAndStillLeadsBackToTheHub)
{
    Server().Plan().Fail("/gifts", 450);
    StartInHub();
    // Loss 1 is the 450 from /gifts, loss 2 a 430 on the token login, loss 3 a 430 on the guest
    // login. Nothing is planned after the third, so that sign-in goes through.
    for (int loss = 1; loss <= 3; ++loss) {
        RunUntil([] { return ClientErrorManager::FatalErrorActive; });
        const int heard = Requests.Count();
        RunFor(loss == 3 ? 16 : 3);
        EXPECT_EQ(Requests.Count(), heard);
        EXPECT_EQ(TextOf(AlertMessage), MessageFor(loss == 1 ? 450 : 430));
        // The next failure is planned before the tap, since the tap is what sets off the sign-in
        // it must meet.
        if (loss < 3)
            Server().Plan().Fail(loss == 1 ? "/user/login/token" : "/user/login/guest", 430);
        Tap("First");
        // Without this wait the next round could take the old error for a new one.
        RunUntil([] { return !ClientErrorManager::FatalErrorActive; });
    }
    WaitForMode(GameModeType::MainMode);
    EXPECT_TRUE(ClientManager::Instance()->HasClientDataDownloaded());
}

TEST_F(LostSession, NothingUnderItsAlertGoesOnBeforeItIsAnswered)
{
    // The newcomer's first cinematic, whose words go on at a tap anywhere.
    Start();
    Tap("ConsentToggle");
    Tap("ConsentButton");
    WaitUntilTappable("DialogContainer(Clone)/Background");
    const std::string line = TextOf("DialogContainer(Clone)/Scene/Bubble/Dialog");
    ClientErrorManager::HandleFatalError("ID_ERROR_SERVER_UNAVAIL");
    RunFor(1);
    const int heard = Requests.Count();

    EXPECT_FALSE(IsTappable("DialogContainer(Clone)/Background"));
    for (int tap = 0; tap < 8; ++tap) {
        // Goes straight to the driver, as the background has just been found not tappable.
        drive::Driver::Tap("DialogContainer(Clone)/Background");
        RunFor(1);
    }
    EXPECT_EQ(TextOf("DialogContainer(Clone)/Scene/Bubble/Dialog"), line) << "the cinematic went on under the alert";
    EXPECT_EQ(Requests.Count(), heard);

    // The cinematic plays in the title's mode, and begins again once the player has signed in again.
    Tap("First");
    RunUntil([] { return !ClientErrorManager::FatalErrorActive; });
    WaitUntilTappable("DialogContainer(Clone)/Background");
    EXPECT_TRUE(ClientManager::Instance()->HasClientDataDownloaded());
}

TEST_F(LostSession, AnAlertTakenAwayWithoutItsContinueComesBackOnceAndThenLeadsToTheTitle)
{
    StartInHub();
    ClientErrorManager::HandleFatalError("ID_ERROR_SERVER_UNAVAIL");
    RunFor(1);
    // Removes the popup without pressing its button, so the error stays unanswered.
    const auto sweep = [] { engine::Destroy(Find("UI/Windows/GenericPopupDialogue")); };
    {
        const ExpectedError unanswered("went unanswered");
        sweep();
        RunFor(1);
    }
    EXPECT_EQ(TextOf(AlertMessage), Localize("ID_ERROR_SERVER_UNAVAIL"));
    EXPECT_TRUE(IsTappable("GenericPopupDialogue/Frame/Body/Buttons/First"));
    {
        const ExpectedError unanswered("went unanswered");
        sweep();
        // No button is pressed here: the second removal alone has to lead to the title.
        RunUntil([] { return GameModeManager::Instance()->CurrentModeType == GameModeType::TitleScreenMode; });
    }
    WaitForMode(GameModeType::MainMode);
    EXPECT_FALSE(ClientErrorManager::FatalErrorActive);
    EXPECT_TRUE(ClientManager::Instance()->HasClientDataDownloaded());
}

INSTANTIATE_TEST_SUITE_P(Moments, LostSession,
    testing::Values(Moment{"/user/login/guest", 430}, Moment{"/user/login/guest", 450},
        Moment{"/campaign/progress", 450}, Moment{"/inventory", 430}, Moment{"/store", 450}, Moment{"/store", 430},
        Moment{"/user/heartbeat", 430}, Moment{"/user/heartbeat", 450}, Moment{"/user/stat", 430},
        Moment{"/gifts", 450}),
    [](const testing::TestParamInfo<Moment>& info) {
        // Test names may not hold slashes, so "/store" with 450 becomes "store_450". The status
        // keeps it apart from "store_430".
        std::string name = info.param.Path;
        std::erase(name, '/');
        return name + "_" + std::to_string(info.param.Status);
    });

}  // namespace

#include "base/clock.h"
#include "base/format.h"
#include "client/client_error_manager.h"
#include "client/client_manager.h"
#include "client/data/localization/localize.h"
#include "client/held_requests.h"
#include "client/kept_results.h"
#include "progression/campaign_manager.h"
#include "progression/character_manager.h"
#include "progression/products_manager.h"
#include "tests/support/campaign_test.h"
#include "tests/support/store_journey.h"
#include "tools/drive/driver.h"
#include "ui/framework/windows/windows_manager.h"

#include <gmock/gmock.h>

namespace {

constexpr auto BuyPath = "/products/buy";
constexpr auto Alert = "GenericPopupDialogue";
constexpr auto AlertMessage = "GenericPopupDialogue/Frame/Body/Note/Message";
constexpr auto AlertButton = "GenericPopupDialogue/Frame/Body/Buttons/First";
constexpr auto CompletePath = "/campaign/complete";

using QEL::Client::HeldRequests;
using QEL::Client::KeptResults;

/// What a player saw over a stretch of play.
struct Stretch {
    /// The paths of the requests that the server heard, with the seconds from the start of the stretch.
    std::vector<std::pair<double, std::string>> Heard;
    std::vector<std::string> Alerts;
    bool EndedInTheHub = false;

    std::vector<double> TimesOf(std::string_view path) const
    {
        std::vector<double> times;
        for (const auto& [at, heard] : Heard) {
            if (heard == path || (path == "login" && heard.starts_with("/user/login/")))
                times.push_back(at);
        }
        return times;
    }
    int Logins() const { return static_cast<int>(TimesOf("login").size()); }
    std::vector<std::string> AlertsBut(std::string_view words) const
    {
        std::vector<std::string> others = Alerts;
        std::erase(others, words);
        return others;
    }
    int TimesTold(std::string_view words) const { return static_cast<int>(std::ranges::count(Alerts, words)); }
};

/// Plays on for that long as a player who only answers each alert with its button, unless `answers` is false, and
/// leaves an alert whose message has the id `unanswered`.
Stretch PlayFor(const JourneyTest& game, double seconds, bool answers = true, std::string_view unanswered = {})
{
    constexpr double Step = 0.25;
    Stretch stretch;
    int heard = game.Requests.Count();
    bool alertShowing = false;
    for (double at = 0; at < seconds; at += Step) {
        JourneyTest::RunFor(Step);
        for (; heard < game.Requests.Count(); ++heard)
            stretch.Heard.emplace_back(at, game.Requests[heard].Path);
        const bool showing = JourneyTest::IsVisible(AlertMessage);
        if (showing && !alertShowing)
            stretch.Alerts.push_back(JourneyTest::TextOf(AlertMessage));
        alertShowing = showing;
        if (answers && showing && JourneyTest::IsTappable(AlertButton)
            && (unanswered.empty() || JourneyTest::TextOf(AlertMessage) != Localize(unanswered)))
            drive::Driver::Tap(AlertButton);
    }
    const auto modes = GameModeManager::Instance();
    stretch.EndedInTheHub = modes->CurrentModeType == GameModeType::MainMode && !modes->IsBusy()
        && ClientManager::Instance()->HasClientDataDownloaded();
    return stretch;
}

/// A server that refuses, for its session, what goes again at every login: the player plays on in the hub, signed in
/// again a few times, each after a session that stood for a while, and told of the session's end no more often.
void ExpectFewSpacedSignIns(const Stretch& stretch, std::string_view path)
{
    EXPECT_TRUE(stretch.EndedInTheHub);
    const std::vector<double> logins = stretch.TimesOf("login");
    const std::vector<double> refusals = stretch.TimesOf(path);
    EXPECT_EQ(logins.size(), 1u + HeldRequests::MostHolds) << "the game signed in again and again";
    ASSERT_EQ(refusals.size(), size_t{HeldRequests::MostHolds}) << testing::PrintToString(refusals);
    ASSERT_GE(logins.size(), 2u);
    // The first goes at the first login; the next only once the session after it has stood (the server hears the
    // sign-in some seconds before the session stands).
    EXPECT_GE(refusals[1] - logins[1], HeldRequests::WaitAfterLoginSeconds - 5) << testing::PrintToString(refusals);
    // Besides, a result whose session ended over it is told once to be kept.
    const std::vector<std::string> sessionEnds = stretch.AlertsBut(Localize(KeptResults::KeptOverSignInMessage));
    EXPECT_LE(sessionEnds.size(), size_t{HeldRequests::MostHolds}) << testing::PrintToString(stretch.Alerts);
}

/// A player in the store.
class RefusedAtLoginBase : public StoreJourney {
public:
    /// A paid purchase whose answer fails, so that its receipt is kept. The player then quits.
    void KeepAPurchase()
    {
        StartInHub();
        Tap("StoreButton");
        Tap("SpecialsButton");
        Server().Plan().Fail(BuyPath, 500, sandbox::Faults::Always);
        BringUpProduct("glassblower_pack");
        Tap("Cell");
        Tap("BuyButton");
        ASSERT_TRUE(RunUntil(
            [] {
                return IsVisible(AlertMessage) && TextOf(AlertMessage) == Localize(KeptResults::KeptPurchaseMessage);
            },
            250));
        Server().Plan().Clear();
        ASSERT_THAT(ProductsManager::GetLocalPurchases().Purchases, testing::SizeIs(1));
    }
};

/// The server refuses something that the game sends again by itself at every login, for a reason that is not the
/// request's own: a token that it calls expired, or a session that it calls over.
class RefusedAtLogin : public RefusedAtLoginBase, public testing::WithParamInterface<int> {};

/// The same for a battle's result.
class ResultRefusedAtLogin : public CampaignTest, public testing::WithParamInterface<int> {
public:
    /// A campaign win whose result the server never answers, so that it is kept. The player then quits.
    void KeepAWin()
    {
        StartInHub();
        FightNode14();
        Server().Plan().Stall(CompletePath, 1e7, sandbox::Faults::Always);
        ASSERT_TRUE(WinTheBattle());
        ASSERT_TRUE(RunUntil([] { return IsVisible(AlertMessage); }, KeptResults::LongestWaitSeconds + 5));
        Server().Plan().Clear();
        ASSERT_EQ(KeptResults::Stored().Results.Count(), 1);
    }

    static int StarsOfTheNode() { return CampaignManager::Instance()->GetNodeStars(1, 1, 4); }
};

TEST_P(RefusedAtLogin, AReceiptRefusedAtEveryLoginForItsSessionLetsTheHubComeAndArrivesOnceTheServerTakesIt)
{
    const int status = GetParam();
    KeepAPurchase();
    Server().Plan().Fail(BuyPath, status, sandbox::Faults::Always);
    Restart();
    ExpectFewSpacedSignIns(PlayFor(*this, 600), BuyPath);
    EXPECT_THAT(ProductsManager::GetLocalPurchases().Purchases, testing::SizeIs(1));
    EXPECT_FALSE(CharacterManager::Instance()->IsCharacterUnlocked("jack"));

    // The next start sends it again, and once the server takes it, it arrives.
    Server().Plan().Clear();
    Restart();
    SignIn();
    WaitForMode(GameModeType::MainMode);
    ASSERT_TRUE(RunUntil([] { return ProductsManager::GetLocalPurchases().Purchases.IsEmpty(); }, 60));
    EXPECT_TRUE(CharacterManager::Instance()->IsCharacterUnlocked("jack"));
    EXPECT_FALSE(IsVisible(Alert));
}

TEST_P(ResultRefusedAtLogin, AKeptWinRefusedAtEveryLoginForItsSessionLetsTheHubComeAndIsCountedOnceTheServerTakesIt)
{
    const int status = GetParam();
    KeepAWin();
    Server().Plan().Fail(CompletePath, status, sandbox::Faults::Always);
    Restart();
    ExpectFewSpacedSignIns(PlayFor(*this, 600), CompletePath);
    EXPECT_EQ(KeptResults::Stored().Results.Count(), 1);

    // The next start sends it again, and once the server takes it, it is counted.
    Server().Plan().Clear();
    Restart();
    SignIn();
    WaitForMode(GameModeType::MainMode);
    ASSERT_TRUE(RunUntil([] { return KeptResults::Stored().Results.IsEmpty(); }, 60));
    EXPECT_GT(StarsOfTheNode(), 0);
    // The one alert says that the win has been counted, as its results screen was missed.
    ASSERT_TRUE(RunUntil([] { return IsVisible(Alert); }, 5));
    EXPECT_THAT(TextOf("GenericPopupDialogue/Frame/Body/Note/Message"), testing::HasSubstr("has now been counted"));
}

TEST_P(ResultRefusedAtLogin, AKeptWinThatWaitsForTheNextStartGoesBeforeTheNextBattleAndIsCountedOnceTheServerTakesIt)
{
    KeepAWin();
    Server().Plan().Fail(CompletePath, GetParam(), sandbox::Faults::Always);
    Restart();
    ASSERT_TRUE(PlayFor(*this, 30).EndedInTheHub);
    const int sent = RequestsTo(CompletePath).Count();

    // The player asks for what could replace it: it goes again first, and the battle starts once it is counted.
    Server().Plan().Clear();
    OpenChapter(1);
    TapNode("node_1_4");
    Tap("NextButton");
    Tap("FightButton");
    ASSERT_TRUE(AwaitPlayersTurn());
    EXPECT_EQ(RequestsTo(CompletePath).Count(), sent + 1);
    EXPECT_TRUE(KeptResults::Stored().Results.IsEmpty());
    EXPECT_GT(StarsOfTheNode(), 0);
}

TEST_P(ResultRefusedAtLogin, AWinWhoseResultEndsEachSessionIsToldOnceSignedInAgainToBeKeptUntilItIsCounted)
{
    StartInHub();
    FightNode14();
    Server().Plan().Fail(CompletePath, GetParam(), sandbox::Faults::Always);
    ASSERT_TRUE(WinTheBattle());
    const Stretch stretch = PlayFor(*this, 150);
    EXPECT_TRUE(stretch.EndedInTheHub);
    EXPECT_GE(stretch.Logins(), 2);
    const std::string kept = Localize(KeptResults::KeptOverSignInMessage);
    EXPECT_EQ(stretch.TimesTold(kept), 1) << testing::PrintToString(stretch.Alerts);
    EXPECT_THAT(kept, testing::HasSubstr("Your next battle waits for it"));
    EXPECT_EQ(KeptResults::Stored().Results.Count(), 1);

    // As it says, the next battle waits until the server has counted it.
    Server().Plan().Clear();
    OpenChapter(1);
    TapNode("node_1_4");
    Tap("NextButton");
    Tap("FightButton");
    ASSERT_TRUE(AwaitPlayersTurn());
    EXPECT_TRUE(KeptResults::Stored().Results.IsEmpty());
    EXPECT_GT(StarsOfTheNode(), 0);
}

TEST_P(RefusedAtLogin, AReceiptRefusedOnceForItsSessionAsItGoesAgainArrivesOnceTheNewSessionHasStood)
{
    KeepAPurchase();
    Server().Plan().Fail(BuyPath, GetParam(), 1);
    Restart();
    const Stretch stretch = PlayFor(*this, HeldRequests::WaitAfterLoginSeconds + 60);
    EXPECT_TRUE(stretch.EndedInTheHub);
    EXPECT_EQ(stretch.Logins(), 2);
    EXPECT_THAT(stretch.TimesOf(BuyPath), testing::SizeIs(2));
    EXPECT_THAT(ProductsManager::GetLocalPurchases().Purchases, testing::IsEmpty());
    EXPECT_TRUE(CharacterManager::Instance()->IsCharacterUnlocked("jack"));
}

TEST_P(ResultRefusedAtLogin, AKeptWinRefusedOnceForItsSessionAsItGoesAgainIsCountedOnceTheNewSessionHasStood)
{
    KeepAWin();
    Server().Plan().Fail(CompletePath, GetParam(), 1);
    Restart();
    const Stretch stretch = PlayFor(*this, HeldRequests::WaitAfterLoginSeconds + 60);
    EXPECT_TRUE(stretch.EndedInTheHub);
    EXPECT_EQ(stretch.Logins(), 2);
    EXPECT_THAT(stretch.TimesOf(CompletePath), testing::SizeIs(2));
    EXPECT_TRUE(KeptResults::Stored().Results.IsEmpty());
    EXPECT_GT(StarsOfTheNode(), 0);
}

/// The server calls the token of a paid purchase expired, and the game signs in again.
class PurchaseAtForcedSignIn : public RefusedAtLogin {
public:
    void BuyUnderARefusedToken()
    {
        StartInHub();
        Tap("StoreButton");
        Tap("SpecialsButton");
        BringUpProduct("glassblower_pack");
        Server().Plan().Fail(BuyPath, ClientErrorCodes::TOKEN_EXPIRE_STATUS_CODE);
        Tap("Cell");
        Tap("BuyButton");
    }
};

TEST_F(PurchaseAtForcedSignIn, TheChargeKeptAcrossTheSignInIsToldOfInTheHub)
{
    BuyUnderARefusedToken();
    // Nor does the server take it at the new sign-in.
    Server().Plan().Fail(BuyPath, 500, sandbox::Faults::Always);
    const Stretch stretch = PlayFor(*this, 60, false);
    EXPECT_EQ(stretch.Logins(), 1);
    EXPECT_TRUE(stretch.EndedInTheHub);
    ASSERT_TRUE(IsVisible(AlertMessage));
    EXPECT_EQ(TextOf(AlertMessage), Localize(KeptResults::KeptPurchaseMessage));
    EXPECT_THAT(stretch.Alerts, testing::SizeIs(1));
    EXPECT_THAT(ProductsManager::GetLocalPurchases().Purchases, testing::SizeIs(1));
}

TEST_F(PurchaseAtForcedSignIn, TheChargeThatArrivesAtTheNewSignInNeedsNoWord)
{
    BuyUnderARefusedToken();
    const Stretch stretch = PlayFor(*this, 60, false);
    EXPECT_TRUE(stretch.EndedInTheHub);
    EXPECT_THAT(stretch.Alerts, testing::IsEmpty());
    EXPECT_THAT(ProductsManager::GetLocalPurchases().Purchases, testing::IsEmpty());
    EXPECT_TRUE(CharacterManager::Instance()->IsCharacterUnlocked("jack"));
}

/// The server turns a purchase away with its session: it calls the token expired, closes for maintenance or ends
/// the session. The screen that waited for the purchase goes with the session.
class PurchaseTurnedAwayWithTheSession : public PurchaseAtForcedSignIn {
public:
    void BuyUnder(int status, std::string_view product)
    {
        StartInHub();
        SetPurse(0, 1000);
        Tap("StoreButton");
        Tap("SpecialsButton");
        BringUpProduct(product);
        Server().Plan().Fail(BuyPath, status);
        Tap("Cell");
        Tap("BuyButton");
        // The title, or the session's own alert over the store.
        ASSERT_TRUE(RunUntil(
            [] {
                return IsVisible(AlertMessage)
                    || GameModeManager::Instance()->CurrentModeType == GameModeType::TitleScreenMode;
            },
            60));
    }
};

TEST_P(PurchaseTurnedAwayWithTheSession, OneWithEmeraldsIsToldAsNotMadeOnceSignedInAgain)
{
    BuyUnder(GetParam(), "apothecary_pack");
    const Stretch stretch = PlayFor(*this, 60);
    EXPECT_TRUE(stretch.EndedInTheHub);
    EXPECT_EQ(stretch.Logins(), 1);
    EXPECT_EQ(Stat()->TotalPremiumCurrency(), 1000);
    const std::string notMade = Format(Localize("ID_ERROR_PURCHASE_NOT_MADE"), Localize("ID_PRODUCT_APOTHECARY_PACK"));
    EXPECT_THAT(stretch.Alerts, testing::Contains(notMade).Times(1)) << testing::PrintToString(stretch.Alerts);
}

TEST_P(PurchaseTurnedAwayWithTheSession, APaidOneKeptAcrossAQuitIsToldOnceAtTheNextStart)
{
    // The player quits before signing in again (or the game is killed), and the server does not take the receipt
    // at the next start either.
    BuyUnder(GetParam(), "glassblower_pack");
    Server().Plan().Fail(BuyPath, 500, sandbox::Faults::Always);
    Restart();
    const Stretch first = PlayFor(*this, 60);
    EXPECT_TRUE(first.EndedInTheHub);
    EXPECT_THAT(first.Alerts, testing::ElementsAre(Localize(KeptResults::KeptPurchaseMessage)));
    ASSERT_THAT(ProductsManager::GetLocalPurchases().Purchases, testing::SizeIs(1));

    // Once told, it is not told again, though it stays kept.
    Restart();
    const Stretch second = PlayFor(*this, 60);
    EXPECT_TRUE(second.EndedInTheHub);
    EXPECT_THAT(second.Alerts, testing::IsEmpty());
    EXPECT_THAT(ProductsManager::GetLocalPurchases().Purchases, testing::SizeIs(1));

    // And it arrives once the server takes it.
    Server().Plan().Clear();
    Restart();
    ASSERT_TRUE(PlayFor(*this, 60).EndedInTheHub);
    EXPECT_THAT(ProductsManager::GetLocalPurchases().Purchases, testing::IsEmpty());
    EXPECT_TRUE(CharacterManager::Instance()->IsCharacterUnlocked("jack"));
}

TEST_F(PurchaseAtForcedSignIn, TwoPurchasesToldAtOneSignInAreReadOneAfterTheOther)
{
    // A paid purchase that the player quits under before its answer: kept, and untold.
    StartInHub();
    SetPurse(0, 1000);
    Tap("StoreButton");
    Tap("SpecialsButton");
    BringUpProduct("glassblower_pack");
    Server().Plan().Stall(BuyPath, 1e7);
    Tap("Cell");
    Tap("BuyButton");
    RunFor(5);

    // At the next start its receipt goes again and is held up, and the server ends the session over a purchase with
    // emeralds meanwhile. Once signed in again, the receipt goes again and fails.
    Server().Plan().Clear();
    Server().Plan().Stall(BuyPath, 1e7);
    Server().Plan().Fail(BuyPath, ClientErrorCodes::TOKEN_EXPIRE_STATUS_CODE);
    Server().Plan().Fail(BuyPath, 500, sandbox::Faults::Always);
    Restart();
    SignIn();
    WaitForMode(GameModeType::MainMode);
    Tap("StoreButton");
    Tap("SpecialsButton");
    BringUpProduct("apothecary_pack");
    Tap("Cell");
    Tap("BuyButton");

    // The player reads the one, then the other, though both fell due before the first was read.
    std::vector<std::string> read;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(RunUntil([] { return IsVisible(AlertMessage) && IsTappable(AlertButton); }, 60)) << i;
        RunFor(i == 0 ? 60 : 1);
        read.push_back(TextOf(AlertMessage));
        Tap(AlertButton);
    }
    const std::string notMade = Format(Localize("ID_ERROR_PURCHASE_NOT_MADE"), Localize("ID_PRODUCT_APOTHECARY_PACK"));
    EXPECT_THAT(read, testing::UnorderedElementsAre(notMade, Localize(KeptResults::KeptPurchaseMessage)));
    EXPECT_THAT(ProductsManager::GetPurchaseNotes().Untold, testing::IsEmpty());
    const Stretch after = PlayFor(*this, 10);
    EXPECT_THAT(after.Alerts, testing::IsEmpty());
    EXPECT_TRUE(after.EndedInTheHub);
    EXPECT_EQ(Stat()->TotalPremiumCurrency(), 1000);
}

/// The server turns a kept receipt away for good, at every start: its final word on it.
class RefusedForGood : public RefusedAtLogin {};

TEST_P(RefusedForGood, AKeptReceiptRefusedForGoodIsToldOfOnceAndNeverSentAgain)
{
    KeepAPurchase();
    Server().Plan().Fail(BuyPath, GetParam(), sandbox::Faults::Always);
    const std::string words = Localize("ID_ERROR_PURCHASE_REFUSED");
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        Restart();
        const Stretch stretch = PlayFor(*this, 30);
        EXPECT_TRUE(stretch.EndedInTheHub);
        if (start == 0) {
            EXPECT_THAT(stretch.TimesOf(BuyPath), testing::SizeIs(1));
            ASSERT_THAT(stretch.Alerts, testing::SizeIs(1));
            EXPECT_THAT(stretch.Alerts[0], testing::StartsWith(words.substr(0, words.find("{0}"))));
        } else {
            EXPECT_THAT(stretch.TimesOf(BuyPath), testing::IsEmpty());
            EXPECT_THAT(stretch.Alerts, testing::IsEmpty());
        }
    }
    EXPECT_THAT(ProductsManager::GetLocalPurchases().Purchases, testing::IsEmpty());
    EXPECT_FALSE(CharacterManager::Instance()->IsCharacterUnlocked("jack"));
}

/// A server whose clock is off calls every token expired. This one lets the sign-in itself through, and refuses
/// the first request of the player's after it.
class RefusedTokens : public JourneyTest {};

TEST_F(RefusedTokens, EachSignInThatARefusalForcesWaitsTwiceAsLongAsTheLastAndAfterAFewThePlayerIsToldOnce)
{
    constexpr auto RefusedPath = "/campaign/progress";
    StartInHub();
    Server().Plan().Fail(RefusedPath, 420, sandbox::Faults::Always);
    Restart();
    const Stretch stretch = PlayFor(*this, 300, false);

    // From each refusal to the next login.
    const std::vector<double> refusals = stretch.TimesOf(RefusedPath);
    const std::vector<double> logins = stretch.TimesOf("login");
    ASSERT_EQ(logins.size(), refusals.size()) << "a refusal that led to no sign-in, or two";
    std::vector<double> waits;
    for (size_t i = 1; i < logins.size(); ++i)
        waits.push_back(logins[i] - refusals[i - 1]);
    // The one at the start, and a few after it.
    EXPECT_GE(stretch.Logins(), 3) << testing::PrintToString(logins);
    EXPECT_LE(stretch.Logins(), 5) << testing::PrintToString(logins);
    ASSERT_FALSE(waits.empty());
    EXPECT_GE(waits[0], 2.5) << "it signed in again at once";
    bool doubles = true;
    for (size_t i = 1; i < waits.size(); ++i)
        doubles = doubles && waits[i] >= 2 * waits[i - 1] - 0.5;
    EXPECT_TRUE(doubles) << testing::PrintToString(waits);
    ASSERT_EQ(stretch.Alerts.size(), 1u) << testing::PrintToString(stretch.Alerts);
    EXPECT_EQ(stretch.Alerts[0], Localize("ID_ERROR_SIGN_IN_REFUSED"));
    EXPECT_GT(stretch.Heard.back().first, 0) << "nothing was heard";
    EXPECT_LT(stretch.Heard.back().first, 120) << "requests went out under the alert";

    // The player signs in when they choose, after a longer wait than the last, and once the server takes the token
    // again, plays.
    Server().Plan().Clear();
    Tap(AlertButton);
    const Stretch retry = PlayFor(*this, 60, false);
    ASSERT_EQ(retry.Logins(), 1);
    EXPECT_GE(retry.TimesOf("login")[0], 2 * waits.back() - 1) << "the player's try went at once";
    EXPECT_TRUE(retry.EndedInTheHub);
    EXPECT_FALSE(IsVisible(AlertMessage));
}

TEST_F(RefusedTokens, ASessionThatStandsStartsTheCountAfreshSoALaterRefusalSignsInQuietlyAfterTheFirstWait)
{
    // The mail that the hub asks for at each login ends a few sessions in a row, as many as are let through quietly.
    constexpr auto RefusedPath = "/gifts";
    StartInHub();
    Server().Plan().Fail(RefusedPath, 420, ClientManager::MostSignInsAfterRefusedTokens);
    Restart();
    const Stretch first = PlayFor(*this, 60, false);
    EXPECT_EQ(first.Logins(), 1 + ClientManager::MostSignInsAfterRefusedTokens)
        << testing::PrintToString(first.TimesOf("login"));
    EXPECT_THAT(first.Alerts, testing::IsEmpty());
    ASSERT_TRUE(first.EndedInTheHub);

    // The last session stands; then the server ends it once, as the player opens the mail.
    RunFor(ClientManager::SessionStandsSeconds);
    Server().Plan().Fail(RefusedPath, 420);
    WindowsManager::Instance()->CloseAllWindows(UILayer::POPUP);
    WindowsManager::Instance()->RefreshDimmer();
    RunFor(0.1);
    Tap("MailButton");
    const Stretch later = PlayFor(*this, 30, false);
    EXPECT_THAT(later.Alerts, testing::IsEmpty()) << "a refusal after a session that stood stopped the sign-ins";
    ASSERT_EQ(later.Logins(), 1);
    // The stretch begins at the refusal.
    const double wait = later.TimesOf("login")[0];
    EXPECT_GE(wait, ClientManager::FirstWaitAfterRefusedToken - 0.5);
    EXPECT_LT(wait, 2 * ClientManager::FirstWaitAfterRefusedToken) << "the wait went on from the sessions before";
    EXPECT_TRUE(later.EndedInTheHub);
}

/// A way in which a server that fails on one path at every call ends each session, back to the title.
struct Road {
    std::string_view Name;
    /// One that the hub asks for at every login, or one of the login itself.
    std::string_view Path;
    /// The status of the error; 0 for no answer at all.
    int Status;
    /// What the player is told once the game has stopped signing in by itself.
    std::string_view StopMessage;
    /// The game signs in again without a word, as after a refused token, until it stops.
    bool Quiet = false;
};

/// Every road back to the title, after the session stood or before it did: each is counted with the others, the sign-in
/// after each alert waits, and after a few the game stops signing in by itself. The player has a purchase kept that the
/// server does not take either.
class SessionEndedByOneRoad : public RefusedAtLoginBase, public testing::WithParamInterface<Road> {
public:
    void SetUp() override
    {
        RefusedAtLoginBase::SetUp();
        KeepAPurchase();
        Server().Plan().Fail(BuyPath, 500, sandbox::Faults::Always);
        const Road& road = GetParam();
        if (road.Status == 0)
            Server().Plan().Drop(std::string(road.Path), sandbox::Faults::Always);
        else
            Server().Plan().Fail(std::string(road.Path), road.Status, sandbox::Faults::Always);
        Restart();
    }

    static std::string StopMessage() { return Localize(GetParam().StopMessage); }

    /// The player taps Try again, and plays on for that long: the game signs in once, after its wait, which the title
    /// counts down.
    double SecondsToTheSignInAfterTryingAgain(double seconds)
    {
        constexpr auto Line = "16.1_TitleScreen/LoadingText";
        const double tapped = base::Clock::Seconds();
        Tap(AlertButton);
        // A sign-in that failed at the title leaves its last step showing until the countdown begins.
        const auto countsDown = [] { return IsVisible(Line) && TextOf(Line).starts_with("Signing in again in "); };
        EXPECT_TRUE(RunUntil(countsDown, 5));
        const std::string first = TextOf(Line);
        RunFor(3);
        const std::string later = TextOf(Line);
        EXPECT_THAT(later, testing::StartsWith("Signing in again in "));
        EXPECT_NE(first, later) << "the wait does not count down";
        EXPECT_TRUE(RunUntil([] { return TextOf(Line).starts_with("Signing in again in 1 "); }, seconds));
        EXPECT_EQ(TextOf(Line), "Signing in again in 1 second...");
        const double looked = base::Clock::Seconds() - tapped;
        const Stretch retry = PlayFor(*this, seconds - looked, true, GetParam().StopMessage);
        EXPECT_EQ(retry.Logins(), 1) << testing::PrintToString(retry.TimesOf("login"));
        return retry.Logins() > 0 ? looked + retry.TimesOf("login")[0] : 0;
    }
};

TEST_P(SessionEndedByOneRoad, AfterAFewTheGameStopsSigningInTellsThePlayerAndTriesAgainWhenAskedEachTimeLater)
{
    const Road& road = GetParam();
    const Stretch stretch = PlayFor(*this, 300, true, road.StopMessage);
    const std::vector<double> logins = stretch.TimesOf("login");
    EXPECT_EQ(stretch.Logins(), 1 + ClientManager::MostSignInsAfterRefusedTokens) << testing::PrintToString(logins);
    ASSERT_FALSE(stretch.Alerts.empty());
    EXPECT_EQ(stretch.Alerts.back(), StopMessage()) << testing::PrintToString(stretch.Alerts);
    EXPECT_EQ(stretch.TimesTold(StopMessage()), 1) << testing::PrintToString(stretch.Alerts);
    EXPECT_EQ(stretch.Alerts.size(), road.Quiet ? 1u : 1u + ClientManager::MostSignInsAfterRefusedTokens)
        << testing::PrintToString(stretch.Alerts);
    // Each sign-in that follows an alert, answered at once, waits twice as long as the one before.
    for (size_t i = 2; i < logins.size(); ++i)
        EXPECT_GE(logins[i] - logins[i - 1], ClientManager::FirstWaitAfterRefusedToken * (1 << (i - 1)) - 0.5)
            << testing::PrintToString(logins);
    EXPECT_LT(stretch.Heard.back().first, 200) << "requests went out under the alert";
    EXPECT_TRUE(IsVisible(AlertMessage));
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Ribbon/Title"), Localize("ID_SIGN_IN_PAUSED_TITLE"));
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Body/Buttons/First"), Localize("ID_BUTTON_TRY_AGAIN"));

    // Each try of the player's waits, each longer than the last, and ends at the same alert.
    const double first = SecondsToTheSignInAfterTryingAgain(60);
    EXPECT_GE(first, 20);
    EXPECT_TRUE(IsVisible(AlertMessage) && TextOf(AlertMessage) == StopMessage());
    const double second = SecondsToTheSignInAfterTryingAgain(120);
    EXPECT_GE(second, 2 * first - 1);
    EXPECT_THAT(ProductsManager::GetLocalPurchases().Purchases, testing::SizeIs(1)) << "the kept charge was lost";

    // Once the server takes the sessions again, the player's try leads to the hub, and the charge arrives.
    Server().Plan().Clear();
    Tap(AlertButton);
    EXPECT_TRUE(PlayFor(*this, 180).EndedInTheHub);
    Restart();
    SignIn();
    WaitForMode(GameModeType::MainMode);
    ASSERT_TRUE(RunUntil([] { return ProductsManager::GetLocalPurchases().Purchases.IsEmpty(); }, 90));
    EXPECT_TRUE(CharacterManager::Instance()->IsCharacterUnlocked("jack"));
}

const Road Roads[] = {
    {"gifts_420", "/gifts", 420, ClientManager::SessionKeepsEndingMessage, true},
    {"gifts_430", "/gifts", 430, ClientManager::MaintenanceGoesOnMessage},
    {"gifts_450", "/gifts", 450, ClientManager::SessionKeepsEndingMessage},
    {"gifts_500", "/gifts", 500, ClientManager::ServerKeepsFailingMessage},
    {"gifts_unanswered", "/gifts", 0, ClientManager::ServerKeepsSilentMessage},
    // Before the client data has arrived.
    {"progress_420", "/campaign/progress", 420, ClientManager::SignInRefusedMessage, true},
    {"progress_430", "/campaign/progress", 430, ClientManager::MaintenanceGoesOnMessage},
    {"progress_503", "/campaign/progress", 503, ClientManager::ServerKeepsFailingMessage},
    {"progress_400", "/campaign/progress", 400, ClientManager::ServerKeepsFailingMessage},
    {"progress_unanswered", "/campaign/progress", 0, ClientManager::ServerKeepsSilentMessage},
};
INSTANTIATE_TEST_SUITE_P(Roads, SessionEndedByOneRoad, testing::ValuesIn(Roads),
    [](const testing::TestParamInfo<Road>& info) { return std::string(info.param.Name); });

const auto StatusName = [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param); };
INSTANTIATE_TEST_SUITE_P(Statuses, RefusedAtLogin, testing::Values(420, 430, 450), StatusName);
INSTANTIATE_TEST_SUITE_P(Statuses, RefusedForGood, testing::Values(400, 410, 419), StatusName);
INSTANTIATE_TEST_SUITE_P(Statuses, PurchaseTurnedAwayWithTheSession, testing::Values(420, 430, 450), StatusName);
INSTANTIATE_TEST_SUITE_P(Statuses, ResultRefusedAtLogin, testing::Values(420, 430, 450), StatusName);

}  // namespace

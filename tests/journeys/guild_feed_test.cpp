/*
 * Plays the guild hall from the player's client while other members act straight on the sandbox
 * server. OnServer prepares accounts, ranks and guilds; As then sends a request with a mate's
 * token and runs a few frames, so that the resulting pushes reach the player's screen. The tests
 * follow chat, card requests, leaving, kicks, search and friendly battles, and compare what the
 * client shows with what the server holds. A parameterised test repeats the leave under network
 * faults, and the last one lets one alert replace another.
 */
#include "app/modes/battle_mode_data.h"
#include "app/modes/pvp_mode_config.h"
#include "client/client_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/services/chat/chat_manager.h"
#include "engine/ui/text.h"
#include "sandbox/accounts.h"
#include "sandbox/guild.h"
#include "sandbox/guild_chat.h"
#include "tests/support/journey_test.h"
#include "tests/support/text_sizes.h"
#include "ui/framework/widgets/text/text_input_widget_controller.h"

namespace {

using base::Json;

constexpr auto GuildName = "Moth Society";

/// A member of the player's guild, who plays through the sandbox alone.
struct Mate {
    std::string Id;
    std::string Nickname;
    std::string Token;
};

class GuildFeedTest : public JourneyTest {
protected:
    void SetUp() override
    {
        // A test whose name ends in "Screen" starts the hub itself, because it must change Options
        // first. Renaming such a test would start the hub too early for that.
        if (!std::string(testing::UnitTest::GetInstance()->current_test_info()->name()).ends_with("Screen"))
            StartInHub();
    }

    /// The player founds the guild on the server, and `mate` joins it.
    Mate FoundWithAMate()
    {
        Mate mate;
        // Runs on the server in the player's name, so Found makes the player the founder. The mate
        // needs an account before a token can be issued or the guild can admit it.
        OnServer([&](sandbox::Call& call) {
            sandbox::Guild guild = sandbox::Guild::Found(call, Json::Object({{"_id", GuildName}}));
            mate.Id = sandbox::Accounts::Create(call);
            mate.Token = sandbox::Accounts::IssueToken(call, mate.Id, "access");
            const sandbox::Player player = call.FindPlayer(mate.Id).value();
            mate.Nickname = player.Nickname();
            guild.Admit(player);
        });
        return mate;
    }

    /// Makes a request in the mate's name, and lets its pushes arrive.
    Json As(const Mate& who, const std::string& path, Json body = {})
    {
        // The request goes directly to the server and is not among those RequestsTo counts: after
        // one line from the mate and one from the player, the chat test finds a single send. The
        // envelope's "error" equals an empty Json when the request succeeds.
        Json envelope
            = Server().Serve({.Path = path, .Headers = Json::Object({{"qel-token", who.Token}}), .Body = body});
        RunFrames(3);
        return envelope;
    }

    Json acceptance;

    // Has to start where GuildsButton can be tapped, such as the hub. The mode changes before the
    // feed has its list, hence the separate waits.
    static void EnterTheGuild()
    {
        Tap("GuildsButton");
        WaitForMode(GameModeType::GuildMode);
        Wait("MessagesList");
        RunFor(1);
    }

    /// Whether a row of the chat shows this text in its `Message`.
    static bool ChatShows(std::string_view text)
    {
        for (const auto& label : Find("MessagesList")->GetComponentsInChildren<engine::Text>()) {
            // Finding the words is not enough. The first matching label answers whether it is
            // literal, so a line whose markup would be interpreted counts as not shown.
            if (label->Object()->Name() == "Message" && label->GetText() == text)
                return label->IsLiteral();
        }
        return false;
    }
};

TEST_F(GuildFeedTest, AMemberChatsAsksForCardsAndLeaves)
{
    const Mate mate = FoundWithAMate();
    // Holds a colour tag, a format placeholder and Korean letters, all of which must reach the
    // screen exactly as typed.
    const std::string typed = "<color=red>{0}</color> 길드";
    As(mate, "/chat/connect");
    Tap("GuildsButton");
    EXPECT_TRUE(OpensWithoutIntro("20.1.1_GuildFeed")) << "The feed opens at once";
    Wait("MessagesList");
    RunFor(1);
    Snapshot("guild_feed");
    EXPECT_EQ(TextOf("GuildName"), GuildName);
    // The two members are the player and the mate.
    EXPECT_EQ(TextOf("Members/Amount"), "2/50");
    EXPECT_EQ(TextOf("Header/Title"), "Guild Hall");

    As(mate, "/guild/message/send", Json::Object({{"msg", typed}}));
    RunFor(0.5);
    EXPECT_TRUE(ChatShows(typed));
    Type("MessageInput", "Hello, {0}!");
    RunFor(1);
    EXPECT_TRUE(ChatShows("Hello, {0}!"));
    Snapshot("guild_feed_own_line");
    EXPECT_EQ(RequestsTo("/guild/message/send").Count(), 1) << "The send button and the end of the edit send once";
    EXPECT_EQ(Get<UI::TextInputWidgetController>("MessageInput")->GetCurrentText(), "");

    // A send that fails shows nothing, and keeps what was typed.
    Server().Plan().Fail("/guild/message/send", 500);
    Type("MessageInput", "Kept for later");
    RunFor(1);
    // The failed send is counted as well, which takes the total from 1 to 2.
    EXPECT_EQ(RequestsTo("/guild/message/send").Count(), 2);
    EXPECT_FALSE(ChatShows("Kept for later"));
    EXPECT_EQ(Get<UI::TextInputWidgetController>("MessageInput")->GetCurrentText(), "Kept for later");
    // An alert about the failure is allowed but not required; if there is one, it must be closed
    // before the tabs can be used.
    if (IsVisible("GenericPopupDialogue"))
        Tap("Buttons/First");
    RunFor(0.5);

    // Another tab and back: the chat is connected already.
    Tap("GuildInfoButton");
    RunFor(1);
    EXPECT_TRUE(IsVisible("GuildInfoView"));
    EXPECT_EQ(TextOf("Header/Title"), "Our Guild");
    Snapshot("guild_feed_members");
    Tap("GuildSearchButton");
    RunFor(1);
    Snapshot("guild_feed_search");
    Tap("ChatButton");
    RunFor(1);
    EXPECT_EQ(RequestsTo("/chat/connect").Count(), 1);

    Tap("RequestCards");
    Wait("20.1.4_RequestCards");
    RunFor(1);
    Tap("CardScrollView/Content/AbilityCardView");
    WaitUntilGone("20.1.4_RequestCards");
    RunFor(1);
    // Once a card has been asked for, a timer takes the place of the button's text. Tapping again
    // must bring the "Not yet" alert and not the card window.
    EXPECT_TRUE(IsVisible("RequestCardTimer"));
    EXPECT_FALSE(IsVisible("RequestCardText"));
    Snapshot("guild_feed_cooling_down");
    Tap("RequestCards");
    RunFor(1);
    EXPECT_EQ(TextOf("Ribbon/Title"), "Not yet");
    EXPECT_FALSE(IsVisible("20.1.4_RequestCards"));
    Tap("Buttons/First");

    Tap("LeaveButton");
    RunFor(0.5);
    // The second button declines, so the feed must still be there. The first button, tapped on the
    // next round, confirms the leave.
    Tap("Buttons/Second");
    RunFor(0.5);
    EXPECT_TRUE(IsVisible("20.1.1_GuildFeed"));
    Tap("LeaveButton");
    RunFor(0.5);
    Tap("Buttons/First");
    Wait("20.2.1_RecommendedGuilds");
    RunFor(1);
    EXPECT_FALSE(IsVisible("20.1.1_GuildFeed"));
    EXPECT_EQ(ClientManager::Instance()->UserStat()->GuildId, "");
}

TEST_F(GuildFeedTest, EachBubbleOfWordsIsAsTallAsThey)
{
    const Mate mate = FoundWithAMate();
    As(mate, "/chat/connect");
    EnterTheGuild();
    // One short line and one of 100 letters without a space, which offers no word break to wrap
    // at.
    for (const std::string& line : {std::string("Hello there"), std::string(100, 'w')}) {
        As(mate, "/guild/message/send", Json::Object({{"msg", line}}));
        RunFor(1);
        ASSERT_TRUE(ChatShows(line));
        // Measures the label's parent, the bubble, against the label's words. The result names the
        // mismatch, so a failure prints what is wrong along with the line.
        for (const auto& label : Find("MessagesList")->GetComponentsInChildren<engine::Text>()) {
            if (label->Object()->Name() == "Message" && label->GetText() == line)
                EXPECT_EQ(HowItMissesItsWords(label->Object()->Parent(), *label), "") << line;
        }
    }
    Snapshot("guild_chat_bubbles_fit");
}

TEST_F(GuildFeedTest, APlayerWhoIsSentAwayIsToldSo)
{
    const Mate leader = FoundWithAMate();
    // The player founded the guild, so the ranks are exchanged before the hall opens and the kick
    // comes from a leader to a member.
    OnServer([&](sandbox::Call& call) {
        // The mate leads, and the player is an ordinary member.
        call.Me().Stat().Set("guild_status", 4);
        call.FindPlayer(leader.Id)->Stat().Set("guild_status", 1);
    });
    EnterTheGuild();
    // The kick names its target by nickname. As also runs the frames in which the player's client
    // can learn of it.
    EXPECT_EQ(
        As(leader, "/guild/kick", Json::Object({{"targetId", ClientManager::Instance()->User()->Nickname}}))["error"],
        Json());
    RunFor(1);
    Snapshot("guild_kicked");
    EXPECT_EQ(TextOf("Ribbon/Title"), "Sent away");
    Tap("Buttons/First");
    WaitForMode(GameModeType::MainMode);
    EXPECT_EQ(ClientManager::Instance()->UserStat()->GuildId, "");
}

TEST_F(GuildFeedTest, TheFeedsSearchShowsOtherGuildsWithoutAJoinButton)
{
    FoundWithAMate();
    Mate stranger;
    // The stranger founds a guild through a request of its own, because this callback's call
    // belongs to the player. The currency is granted before that request is made.
    OnServer([&](sandbox::Call& call) {
        stranger.Id = sandbox::Accounts::Create(call);
        stranger.Token = sandbox::Accounts::IssueToken(call, stranger.Id, "access");
        call.FindPlayer(stranger.Id)->Grant(sandbox::ItemType::SoftCurrency, 1000);
    });
    EXPECT_EQ(As(stranger, "/guild", Json::Object({{"_id", "Kettle Crew"}, {"message", "Tea"}}))["error"], Json());
    EnterTheGuild();
    Tap("GuildSearchButton");
    RunFor(1);
    Snapshot("guild_feed_search_unsearched");
    // No search has been made, so there are no filters to loosen yet.
    EXPECT_EQ(TextOf("NotFoundGroup/Note"), Localize("ID_20_GUILDS_SEARCH_PROMPT"));
    Type("NameLine/GuildName", "no such crew");
    Tap("Filters/SearchButton");
    RunFor(1);
    // A search without results shows a different note from the one shown before any search.
    EXPECT_EQ(TextOf("NotFoundGroup/Note"), Localize("ID_20_GUILDS_SEARCH_PARAMETER_PROVIDED"));
    // The lower-case fragment "kettle" has to find "Kettle Crew", so neither the full name nor its
    // capitals are needed.
    Type("NameLine/GuildName", "kettle");
    Tap("Filters/SearchButton");
    RunFor(1);
    EXPECT_EQ(TextOf("GuildGroupCell(Clone)/Face/GuildName"), "Kettle Crew");
    Tap("GuildGroupCell(Clone)");
    RunFor(1);
    Snapshot("guild_feed_search_info");
    EXPECT_TRUE(IsVisible("20.1.2.1.2_GuildInfoPopup"));
    EXPECT_FALSE(IsVisible("JoinButton")) << "A member is not offered another guild";

    // A member whose profile comes back empty is said to be gone, and no profile opens.
    Server().Plan().Replace("/user/loadout", R"({"result": {}})");
    Tap("GuildMemberCell(Clone)");
    Wait("GenericPopupDialogue");
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Body/Note/Message"), Localize("ID_ERROR_NO_SUCH_PLAYER"));
    EXPECT_FALSE(IsVisible("20.1.3_PlayerProfile"));
}

TEST_F(GuildFeedTest, AChallengeWaitsUntilAMemberTakesItUp)
{
    const Mate mate = FoundWithAMate();
    As(mate, "/chat/connect");
    EnterTheGuild();
    Tap("RequestBattleButton");
    Wait("20.4.2_FriendlyBattleCharacterSelect");
    RunFor(0.5);
    Tap("SelectCharacterButton");
    RunFor(1);
    EXPECT_TRUE(IsVisible("WaitingDimmer"));
    EXPECT_TRUE(IsVisible("CancelBattleButton"));
    Snapshot("guild_feed_waiting");

    Tap("CancelBattleButton");
    RunFor(1);
    EXPECT_FALSE(IsVisible("WaitingDimmer"));
    EXPECT_TRUE(IsVisible("RequestBattleButton"));
    // The cancelled challenge stays in the message list, marked by a counter of -1.
    EXPECT_EQ(ChatManager::Instance()->Messages().back()->StatusCounter, -1);

    // Sends a fresh challenge, since the previous one was cancelled. The last message is now the
    // one the mate can accept.
    Tap("RequestBattleButton");
    Wait("20.4.2_FriendlyBattleCharacterSelect");
    RunFor(0.5);
    Tap("SelectCharacterButton");
    RunFor(1);
    // A challenge is identified by its message's timestamp. The mate's selected character is read
    // on the server, as the mate has no client to ask.
    Json acceptance = Json::Object({{"messageId", ChatManager::Instance()->Messages().back()->Timestamp}});
    OnServer([&](sandbox::Call& call) { acceptance.Set("chr_id", call.FindPlayer(mate.Id)->User()["sel_chr"]); });
    EXPECT_EQ(As(mate, "/guild/friendly/accept", acceptance)["error"], Json());
    WaitForMode(GameModeType::BattleMode);
    const auto battle = GameModeManager::Instance()->CurrentModeData.As<BattleModeData>();
    EXPECT_TRUE(battle->IsFriendlyPVP);
    // The battle remembers that it was entered from the guild and not from the hub.
    EXPECT_EQ(battle->PrevModeType, GameModeType::GuildMode);
    EXPECT_EQ(battle->Name, mate.Nickname);
}

TEST_F(GuildFeedTest, TheArenaLeadsToTheGuildAndBack)
{
    FoundWithAMate();
    // Goes to the arena directly, without passing through the hub's buttons.
    GameModeManager::Instance()->SetMode(GameModeType::PVPMode, New<PVPModeConfig>(), {}, true);
    RunFrames(2);
    WaitForMode(GameModeType::PVPMode);
    WaitUntilTappable("BattleButton");
    Tap("GuildsButton");
    WaitForMode(GameModeType::GuildMode);
    Wait("MessagesList");
    // Back must return to the arena the player came from, not to the main mode.
    Tap("BackButton");
    WaitForMode(GameModeType::PVPMode);
    EXPECT_TRUE(IsVisible("BattleButton"));
}

TEST_F(GuildFeedTest, EveryKindOfMessageFitsOnAnOlderScreen)
{
    // The size has to be set before StartInHub, which is why SetUp leaves the start to this test.
    Options.Size = {1024, 768};
    StartInHub();
    const Mate mate = FoundWithAMate();
    OnServer([&](sandbox::Call& call) {
        // Gives the mate the companion that it asks the guild for below.
        call.FindPlayer(mate.Id)->Companions().Add(Json::Object({{"id", "comp_burr"}, {"acc", 2}}));
    });
    As(mate, "/chat/connect");
    // A long line, a card request and a challenge are all sent before the hall opens, so the feed
    // has to lay them out together on its first showing.
    As(mate, "/guild/message/send", Json::Object({{"msg", std::string(200, 'w')}}));
    As(mate, "/guild/donation/ask", Json::Object({{"itemId", "comp_burr"}}));
    OnServer([&](sandbox::Call& call) {
        acceptance = Json::Object({{"chr_id", call.FindPlayer(mate.Id)->User()["sel_chr"]}});
    });
    As(mate, "/guild/friendly/request", acceptance);
    EnterTheGuild();
    Type("MessageInput", "Hello, all!");
    RunFor(1);
    EXPECT_TRUE(ChatShows("Hello, all!"));
    Snapshot("guild_feed_4_3");
    Tap("RequestCards");
    Wait("20.1.4_RequestCards");
    RunFor(1);
    Snapshot("guild_request_cards_4_3");
}

/// What goes wrong with the leave, or with the guild's information that follows it.
struct LeaveTrouble {
    const char* Path;
    sandbox::Fault::Kind What;
};

std::string NameOfTrouble(const testing::TestParamInfo<LeaveTrouble>& info)
{
    // Indexed by the value of Fault::Kind, so the order must match that enumeration. GoogleTest
    // allows no slashes in a parameter's name, so the seven characters of "/guild/" are cut:
    // "/guild/leave" with Fail becomes "leaveFail". A path shorter than seven characters would
    // throw.
    constexpr const char* Kinds[] = {"Fail", "Stall", "Drop", "LoseAnswer"};
    return std::string(std::string_view(info.param.Path).substr(7)) + Kinds[static_cast<int>(info.param.What)];
}

// Inherits the guild helpers and adds a fault as parameter. SetUp still starts the hub, since the
// generated names end in the kind of fault.
class GuildLeaveTest : public GuildFeedTest, public testing::WithParamInterface<LeaveTrouble> {};

TEST_P(GuildLeaveTest, EndsWithTheHallInTheHandsOfThePlayerAndAsTheServerHasIt)
{
    FoundWithAMate();
    EnterTheGuild();
    const LeaveTrouble trouble = GetParam();
    // The fault is planned after the hall has opened, so it does not touch the information loaded
    // on entry. It is in place before the leave is confirmed.
    switch (trouble.What) {
    case sandbox::Fault::Kind::Fail:
        Server().Plan().Fail(trouble.Path, 500);
        break;
    case sandbox::Fault::Kind::Stall:
        Server().Plan().Stall(trouble.Path, 40);
        break;
    case sandbox::Fault::Kind::Drop:
        Server().Plan().Drop(trouble.Path);
        break;
    // Takes LoseAnswer, and would take any kind added later without a case of its own.
    default:
        Server().Plan().LoseAnswer(trouble.Path);
    }
    Tap("LeaveButton");
    RunFor(0.5);
    Tap("Buttons/First");
    // Outlasts the stall of 40, so a late answer has arrived too by the time the screen is judged.
    RunFor(45);
    // Whether an alert appears depends on the fault, so it is closed if present and not demanded.
    if (IsVisible("GenericPopupDialogue"))
        Tap("Buttons/First");
    RunFor(1);
    Server().Plan().Clear();
    EXPECT_FALSE(IsVisible("CenterThrobber"));
    EXPECT_TRUE(IsTappable("BackButton")) << TreeText();
    bool member = false;
    // Asks the server whether the leave took effect, as a fault seen by the client does not tell.
    // A guild_id that is not a string, or is an empty one, means no guild.
    OnServer([&](sandbox::Call& call) {
        const Json& guild = call.Me().Stat()["guild_id"];
        member = guild.IsString() && !guild.AsString().empty();
    });
    // Guild information that cannot be had shows the player as one without a guild, as at the start.
    const bool shownAsMember = IsVisible("20.1.1_GuildFeed");
    // Only a troubled leave must match the server. When the information fails, a player may be
    // shown without a guild whatever the server holds.
    if (std::string_view(trouble.Path) == "/guild/leave")
        EXPECT_EQ(shownAsMember, member);
    // Exactly one of the two screens may be visible, never both and never neither.
    EXPECT_NE(shownAsMember, IsVisible("20.2.1_RecommendedGuilds"));
}

INSTANTIATE_TEST_SUITE_P(Faults, GuildLeaveTest,
    testing::Values(LeaveTrouble{"/guild/leave", sandbox::Fault::Kind::Fail},
        LeaveTrouble{"/guild/leave", sandbox::Fault::Kind::Stall},
        LeaveTrouble{"/guild/leave", sandbox::Fault::Kind::Drop},
        LeaveTrouble{"/guild/leave", sandbox::Fault::Kind::LoseAnswer},
        LeaveTrouble{"/guild/info", sandbox::Fault::Kind::Fail},
        LeaveTrouble{"/guild/info", sandbox::Fault::Kind::Stall},
        LeaveTrouble{"/guild/info", sandbox::Fault::Kind::Drop}),
    NameOfTrouble);

TEST_F(GuildFeedTest, AQuestionThatAnotherAlertTakesOverLeavesTheHallFreeToUse)
{
    FoundWithAMate();
    EnterTheGuild();
    Tap("RequestBattleButton");
    Wait("20.4.2_FriendlyBattleCharacterSelect");
    RunFor(0.5);
    Tap("SelectCharacterButton");
    RunFor(1);
    EXPECT_FALSE(IsTappable("LeaveButton")) << "The challenge's dimmer covers it";
    // The challenge waits on while the player goes out and comes back, and runs out under the question to leave.
    Back();
    WaitForMode(GameModeType::MainMode);
    RunFor(1);
    EnterTheGuild();
    Tap("LeaveButton");
    RunFor(0.5);
    // Makes sure the question to leave is up before the expiry replaces its words.
    EXPECT_EQ(TextOf("GenericPopupDialogue/Frame/Body/Note/Message"), Localize("ID_LEAVEGUILD_MESSAGE"));
    ASSERT_TRUE(RunUntil(
        [] {
            // Both alerts use the same dialogue, so the text tells them apart. Visibility is
            // tested first, because the dialogue may be closed for a moment between the two.
            return IsVisible("GenericPopupDialogue")
                && TextOf("GenericPopupDialogue/Frame/Body/Note/Message")
                == Localize("ID_20_GUILDS_FRIENDLYBATTLE_EXPIRED");
        },
        90));
    RunFor(0.5);
    // This button now belongs to the expiry alert. Tapping it must not confirm the question that
    // was replaced, which the count of zero leave requests verifies.
    Tap("Buttons/First");
    RunFor(1);
    EXPECT_FALSE(IsVisible("CenterThrobber"));
    EXPECT_TRUE(IsTappable("LeaveButton")) << TreeText();
    EXPECT_TRUE(IsVisible("20.1.1_GuildFeed"));
    EXPECT_EQ(RequestsTo("/guild/leave").Count(), 0);
}

}  // namespace

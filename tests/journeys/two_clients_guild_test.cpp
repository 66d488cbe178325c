#include "base/text.h"
#include "sandbox/json_tools.h"
#include "sandbox/server.h"
#include "tests/support/peer.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

using base::Json;

constexpr auto GuildName = "Lantern Keepers";

/// Two players of one `zanth-sandbox`, who meet in a guild by tapping and typing alone.
class TwoClientsGuildTest : public testing::Test {
protected:
    TwoClientsGuildTest()
        : _sandbox({ChildProcess::OwnProgram("zanth-sandbox"), "--port", "0", "--data-dir", _folder.Path()})
        , _address(_sandbox.ReadLine())
        , _backDoor({.DataFolder = _folder.Path(), .Port = 0})
        , Leader(ChildProcess::OwnProgram("zanth-drive"), _address)
        , Member(ChildProcess::OwnProgram("zanth-drive"), _address)
    {
        Leader.Kill();
        Member.Kill();
        // Enough essence to found a guild, and one common companion each with copies to spare.
        _backDoor.Run("", [](sandbox::Call& call) {
            for (sandbox::Player player : call.AllPlayers()) {
                player.Grant(sandbox::ItemType::SoftCurrency, 5000);
                if (!sandbox::FindBy(player.Companions(), "id", Json("comp_burr")))
                    player.Companions().Add(Json::Object({{"id", "comp_burr"}, {"level", 1}}));
                for (Json& companion : player.Companions().EditItems())
                    companion.Set("acc", 5);
            }
        });
        Leader.Restart();
        Member.Restart();
        Both("run 8");
        // Past the calendar and the news of the day.
        for (Peer* peer : {&Leader, &Member}) {
            for (int popups = 0; popups < 5 && peer->Has("PopupLayer/"); ++popups) {
                peer->Do("back");
                peer->Do("run 1");
            }
        }
    }

    void Both(const std::string& command)
    {
        Leader.Begin(command);
        Member.Begin(command);
        Leader.End();
        Member.End();
    }

    /// Lets game time pass on both, a little at a time, until `done` holds.
    bool Until(const std::function<bool()>& done, int looks = 40)
    {
        for (int look = 0; look < looks; ++look) {
            if (done())
                return true;
            Both("run 0.5");
        }
        return done();
    }

    static void EnterGuilds(Peer& peer)
    {
        peer.Do("tap GuildsButton");
        peer.Do("wait 20.2.1_RecommendedGuilds 60");
        peer.Do("run 1");
    }

    /// They first meet in a hosted room of the village, where each line shows as typed on the other's screen.
    void MeetInTheVillage()
    {
        for (Peer* peer : {&Leader, &Member}) {
            peer->Do("tap FizzChatButton");
            peer->Do("wait MessageInput 60");
            peer->Do("run 1");
        }
        for (const std::string& typed : {std::string("<b>Anyone</b> here? {0}"), std::string("여기 있어요")}) {
            Member.Do("type MessageInput " + typed);
            EXPECT_TRUE(Until([&] { return Leader.Shows(typed); })) << typed;
        }
        Leader.Do("type MessageInput <i>Here</i>, {1}!");
        EXPECT_TRUE(Until([&] { return Member.Shows("<i>Here</i>, {1}!"); }));
        for (Peer* peer : {&Leader, &Member}) {
            peer->Do("tap BackButton");
            peer->Do("wait GuildsButton 60");
            peer->Do("run 1");
        }
    }

    /// One founds the guild, and the other finds it and joins.
    void FoundAndJoin()
    {
        EnterGuilds(Leader);
        Leader.Do("tap CreateGuildButton");
        Leader.Do("wait 20.3.1_CreateGuild");
        Leader.Do(fmt::format("type GuildName {}", GuildName));
        Leader.Do("tap CreateButton");
        Leader.Do("wait 20.1.1_GuildFeed 60");
        Leader.Do("run 1");
        EXPECT_TRUE(Leader.Shows(GuildName));

        // The other finds it and joins.
        EnterGuilds(Member);
        Member.Do("tap GuildSearchButton");
        Member.Do("run 1");
        Member.Do("type GuildName Lantern");
        Member.Do("tap SearchButton");
        Member.Do("wait GuildGroupCell 30");
        Member.Do("tap GuildGroupCell");
        Member.Do("wait JoinButton");
        Member.Do("tap JoinButton");
        Member.Do("wait 20.1.1_GuildFeed 60");
        Member.Do("run 1");
        EXPECT_TRUE(Until([&] { return Leader.Shows("Joined the guild."); }));
    }

    /// What each types shows as typed on the other's screen.
    void ChatInTheGuild()
    {
        const std::string longest(200, 'm');
        for (const std::string& typed :
            {std::string("<color=red>{0}</color> <b>hi</b>"), std::string("길드에 오신 것을 환영합니다"), longest}) {
            Member.Do("type MessageInput " + typed);
            EXPECT_TRUE(Until([&] { return Leader.Shows(typed); })) << typed;
        }
        Leader.Do("type MessageInput {0} welcome");
        EXPECT_TRUE(Until([&] { return Member.Shows("{0} welcome"); }));
        Leader.Do("shot " + std::string(getenv("ZANTH_SHOTS") ? getenv("ZANTH_SHOTS") : "/tmp")
            + "/two_clients_guild_chat.png");
    }

    /// One asks for a card, and the other gives a copy.
    void TradeACard()
    {
        Member.Do("tap RequestCards");
        Member.Do("wait 20.1.4_RequestCards");
        Member.Do("run 1");
        Member.Do("tap AbilityCardView");
        Member.Do("gone 20.1.4_RequestCards");
        EXPECT_TRUE(Until([&] { return Leader.Shows("0/10") || Leader.Shows("0/4"); }));
        Leader.Do("tap DonateButton");
        EXPECT_TRUE(Until([&] { return Member.Shows("1/10") || Member.Shows("1/4"); }));
    }

    /// A friendly battle, challenged by one and taken up by the other, fought to its end.
    void FightAFriendlyBattle()
    {
        Leader.Do("tap RequestBattleButton");
        Leader.Do("wait SelectCharacterButton");
        Leader.Do("tap SelectCharacterButton");
        Leader.Do("run 1");
        EXPECT_TRUE(Until([&] { return Member.Shows("Fight"); }));
        Member.Do("tap BattleButton");
        Member.Do("wait SelectCharacterButton");
        Member.Do("tap SelectCharacterButton");
        ASSERT_TRUE(
            Until([&] { return Leader.Battle()["state"] == "RUNNING" && Member.Battle()["state"] == "RUNNING"; }, 120));
        for (int looks = 0; looks < 400; ++looks) {
            Both("fight 5");
            if (Leader.Battle()["state"] == "RESULTS" && Member.Battle()["state"] == "RESULTS")
                break;
        }
        EXPECT_EQ(Leader.Battle()["state"], "RESULTS");
        EXPECT_EQ(Member.Battle()["state"], "RESULTS");
        for (Peer* peer : {&Leader, &Member}) {
            peer->Do("wait ContinueButton 60");
            peer->Do("tap ContinueButton");
            peer->Do("wait 20.1.1_GuildFeed 60");
            peer->Do("run 1");
        }
    }

    /// The leader sends the member away, and the member is told.
    void SendTheMemberAway()
    {
        Leader.Do("tap GuildInfoButton");
        Leader.Do("wait GuildMemberCell[2] 30");
        Leader.Do("run 1");
        // The rows go by trophies, so either may be the member's. The leader's own profile offers no removal.
        for (const char* row : {"GuildMemberCell[1]", "GuildMemberCell[2]"}) {
            Leader.Do(fmt::format("tap {}", row));
            Leader.Do("wait 20.1.3_PlayerProfile 30");
            Leader.Do("run 1");
            if (Leader.Has("KickButton"))
                break;
            Leader.Do("back");
            Leader.Do("run 1");
        }
        Leader.Do("tap KickButton");
        Leader.Do("wait Buttons/First");
        Leader.Do("tap Buttons/First");
        EXPECT_TRUE(Until([&] { return Member.Shows("Sent away"); }));
        Member.Do("tap Buttons/First");
        Member.Do("wait GuildsButton 60");
    }

    TempFolder _folder;
    ChildProcess _sandbox;
    std::string _address;
    /// A second server on the same accounts, through which the test sets the players up.
    sandbox::Server _backDoor;

public:
    Peer Leader;
    Peer Member;
};

TEST_F(TwoClientsGuildTest, MeetChatTradeCardsFightAndPart)
{
    MeetInTheVillage();
    FoundAndJoin();
    ChatInTheGuild();
    TradeACard();
    ASSERT_NO_FATAL_FAILURE(FightAFriendlyBattle());
    SendTheMemberAway();

    EXPECT_TRUE(Leader.Quit());
    EXPECT_TRUE(Member.Quit());
}

}  // namespace

/*
 * Plays guild chat through the real client against the sandbox server, with other players acting
 * straight on that server through As. What they do comes back to the client as pushes, or as
 * history at the next connect, and the tests compare the message list, badges, card counts and
 * kick events that result. Whether the player is in guild mode matters, so a test enters that mode
 * before the step that depends on it. ResetChatConnection followed by ConnectChat makes the client
 * fetch the history again.
 */
#include "app/modes/game_mode_manager.h"
#include "client/client.h"
#include "platform/services/stand_in.h"
#include "tests/support/guild_test.h"

namespace {

using testing::ElementsAre;

class GuildChatTest : public GuildTest {
protected:
    void SetUp() override
    {
        GuildTest::SetUp();
        Chat()->UserKicked.Add(Host, [this] { ++Kicks; });
    }

    void EnterGuildMode() { Host->GetOrAddComponent<GameModeManager>()->CurrentModeType = GameModeType::GuildMode; }
    static int Badges()
    {
        return NotificationsManager::Instance()->GetNotificationsCountForType(NotificationType::GUILDS);
    }
    // Hands the client a raw new-message event without the server, so a test can choose timestamps
    // and contents that the sandbox would not send.
    void PushMessage(std::string_view json) { Push(ChatManager::NEW_MESSAGE_EVENT, Json::Parse(json)); }

    int Kicks = 0;
};

TEST_F(GuildChatTest, MembersHearEachOtherAndFindItAllInTheHistory)
{
    // Markup, a format placeholder and Hangul must all come through unchanged.
    const std::string typed = "<b>{0}</b> 안녕";
    const Stranger leader = JoinAStrangersGuild();
    As(leader, "/guild/message/send", Json::Object({{"msg", typed}}));
    EXPECT_EQ(LastMessage()->Message, typed);
    EXPECT_EQ(LastMessage()->GuildStatus(), GuildUserStatus::LEADER);
    EXPECT_EQ(LastMessage()->GetCellPrefab(), "UI/20.0_Guilds/ChatCells/ChatMemberChatBubble");
    EXPECT_EQ(Badges(), 1);

    Answer<> sent, tooLong;
    Chat()->SendChatMessage("Hello", sent.Done());
    sent.Wait();
    EXPECT_EQ(LastMessage()->GetCellPrefab(), "UI/20.0_Guilds/ChatCells/ChatUserChatBubble");
    // Index 2, because the history opens with an entry without text and the leader's line follows
    // it.
    EXPECT_EQ(As(leader, "/chat/connect")["result"]["last_msgs"][2]["msg"], "Hello");
    // One character over what is accepted. The count of one below shows that neither this line nor
    // the leader's was reported to the hosted chat, only the player's own "Hello".
    Chat()->SendChatMessage(std::string(201, 'a'), tooLong.Done());
    EXPECT_TRUE(tooLong.Error());
    const auto ingested = platform::StandIn::Calls("HostedChat.TextMessageSent");
    ASSERT_EQ(ingested.Count(), 1);
    EXPECT_EQ(ingested[0]["custom_01"], GuildName);
    EXPECT_EQ(ingested[0]["custom_02"], "MEMBER");

    EnterGuildMode();
    ConnectChat();
    EXPECT_EQ(Badges(), 0);
    EXPECT_EQ(RequestsTo("/chat/connect").Count(), 1);

    // A new login has to rebuild the list from the server's history, in the same order as it was
    // heard live.
    LogInAgain();
    RunUntil([] { return !Chat()->Messages().IsEmpty(); });
    EXPECT_THAT(
        Chat()->Messages().Map([](const auto& message) { return message->Message; }), ElementsAre("", typed, "Hello"));
}

TEST_F(GuildChatTest, AKnownTimestampUpdatesInPlaceAndUnknownCardsAreDropped)
{
    Found();
    PushMessage(R"({"_t": 5, "type": 7, "payload": {}})");
    const auto listed = LastMessage();
    // Held apart from its message, to show that the update fills this same payload and does not
    // put a new one in its place.
    const auto payload = listed->Payload;
    NotificationsManager::Instance()->RemoveAllNotifications(NotificationType::GUILDS);

    // The timestamp identifies a message: a second push with 5 changes the listed one, while 6
    // would be new but names an unknown card. Neither may raise a badge, which is why the badges
    // were cleared first.
    PushMessage(R"({"_t": 5, "type": 7, "_c": 1, "payload": {"target_id": "Wren#1"}})");
    PushMessage(R"({"_t": 6, "type": 2, "payload": {"i_id": "no_such_card"}})");
    EXPECT_THAT(Chat()->Messages(), ElementsAre(listed));
    EXPECT_EQ(listed->StatusCounter, 1);
    EXPECT_EQ(payload->TargetId, "Wren#1");
    EXPECT_EQ(Badges(), 0);
}

TEST_F(GuildChatTest, DonatedCardsReachThePlayersCount)
{
    const Stranger leader = JoinAStrangersGuild();
    // Two copies, one for each of the donations below.
    Sandbox.Run(leader.Id, [](sandbox::Call& call) { call.Me().Grant("comp_burr", 2); });
    const auto burr = Heroes()->FindOwnedCompanionById("comp_burr");
    const int copies = burr->Accumulated;
    Answer<Ptr<ChatMessage>> asked;
    Guilds()->AskDonation("comp_burr", asked.Done());
    const Json request = Json::Object({{"messageId", asked.Result()->Timestamp}});

    // Outside the guild's screens it is the next history that tells.
    As(leader, "/guild/donation/send", request);
    EXPECT_EQ(burr->Accumulated, copies);
    Chat()->ResetChatConnection();
    EnterGuildMode();
    ConnectChat();
    EXPECT_EQ(burr->Accumulated, copies + 1);

    // In guild mode the push itself raises the count, with no reconnect in between.
    As(leader, "/guild/donation/send", request);
    EXPECT_EQ(burr->Accumulated, copies + 2);
    ExpectCachesMatchTheServer();
}

TEST_F(GuildChatTest, AKickedPlayerIsToldByThePushOrByTheNextConnect)
{
    const Stranger leader = JoinAStrangersGuild();
    EnterGuildMode();
    As(leader, "/guild/kick", Json::Object({{"targetId", NewMate().Nickname}}));
    EXPECT_EQ(LastMessage()->MessageType(), GuildMessageTypes::USER_KICKED);
    EXPECT_EQ(Kicks, 0);

    // Counted after the mate's kick, as that one is listed. The player's own kick raises
    // UserKicked and must add no line.
    const int listed = Chat()->Messages().Count();
    As(leader, "/guild/kick", Json::Object({{"targetId", Manager()->User()->Nickname}}));
    EXPECT_EQ(Kicks, 1);

    // The player is no longer in a guild, so this connect tells of the kick a second time and
    // leaves the old messages listed.
    Chat()->ResetChatConnection();
    ConnectChat();
    EXPECT_EQ(Kicks, 2);
    EXPECT_EQ(Chat()->Messages().Count(), listed);
}

TEST_F(GuildChatTest, ACanceledConnectDoesNotBlockTheNext)
{
    Found();
    Chat()->ResetChatConnection();
    Chat()->Connect(nullptr);
    bool ranAtOnce = false;
    // The connect before it is still unanswered, and a further one calls back at once without
    // waiting for it.
    Chat()->Connect([&] { ranAtOnce = true; });
    EXPECT_TRUE(ranAtOnce);
    // The first connect will now get no answer. After the reset a new one must still go through
    // and bring pushes, which the mate's joining proves.
    Manager()->Client()->CancelPendingRequests();
    Chat()->ResetChatConnection();

    ConnectChat();
    NewMate();
    EXPECT_EQ(LastMessage()->MessageType(), GuildMessageTypes::JOINED_GUILD);
}

}  // namespace

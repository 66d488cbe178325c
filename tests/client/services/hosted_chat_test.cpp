/*
 * Tries the hosted chat rooms as FizzManager keeps them: which rooms open and in what order, how
 * lines arrive, how a lost connection is made good and how the guild's room follows the player's
 * guild. A second client, opened with the app's own settings, plays another person's device and
 * publishes into the same rooms. Everything moves by frames, so the tests run some after each step
 * before they look at a room. The fixture has waited for the rooms before a test begins.
 */
#include "client/services/chat/fizz_manager.h"
#include "core/utils.h"
#include "platform/services/stand_in.h"
#include "platform/storage/settings.h"
#include "tests/support/guild_test.h"

namespace {

namespace HostedChat = platform::HostedChat;
using testing::ElementsAre;

const std::string Green = "village_green";

class HostedChatTest : public GuildTest {
protected:
    void SetUp() override
    {
        GuildTest::SetUp();
        AwaitRooms();
    }

    static auto Fizz() { return FizzManager::Instance(); }

    static void AwaitRooms()
    {
        // Rooms being listed does not mean that their answers are all in, hence the further
        // frames.
        RunUntil([] { return !Fizz()->Channels().IsEmpty(); });
        RunFrames(10);
    }

    static List<std::string> Lines(const std::string& channelId)
    {
        return Fizz()->GetChannelById(channelId)->ChannelMessages().Map(
            [](const HostedChat::Message& message) { return message.Nick + ": " + message.Body; });
    }

    /// Another player's client publishes a line.
    static HostedChat::Failure SayAsWren(const std::string& channelId, const std::string& text,
        const std::string& secret = platform::Settings::GetString("hosted_chat.app_secret"))
    {
        HostedChat::Client wren(platform::Settings::GetString("hosted_chat.app_id"), secret);
        // The second client is not driven by the app's frames, so both have to be moved on in turn
        // for a line to get across.
        const auto pump = [&wren] {
            for (int frame = 0; frame < 5; ++frame) {
                RunFrames(1);
                wren.Update();
            }
        };
        wren.Open("wren", HostedChat::Language::English, HostedChat::Services::All, Ignore);
        pump();
        // Starts as an error, so that a publish that is never answered is not taken for a success.
        // A publish that worked sets it to empty.
        HostedChat::Failure outcome = HostedChat::Error{};
        wren.Publish(channelId, {.Nick = "Wren", .Body = text}, [&](const auto& failure) { outcome = failure; });
        pump();
        return outcome;
    }
};

TEST_F(HostedChatTest, ClientsHearEachOtherAndCatchUpAfterALostConnection)
{
    NotificationsManager::Instance()->RemoveAllNotifications(NotificationType::FIZZ_CHAT);
    EXPECT_FALSE(SayAsWren(Green, "<b>{0}</b> 안녕"));
    // The refused line must also be missing from the room, as the list below shows.
    EXPECT_EQ(SayAsWren(Green, "Forged", "a wrong secret").value().Code, 401);
    EXPECT_THAT(Lines(Green), ElementsAre("Wren: <b>{0}</b> 안녕"));
    EXPECT_TRUE(HasBadge(NotificationType::FIZZ_CHAT, "fizz_notification"));

    // The reconnect puts a new channel object in the place of this one. Waiting for both the new
    // object and two lines makes sure that the line sent during the break was caught up with, and
    // is there only once.
    const auto before = Fizz()->GetChannelById(Green);
    Sandbox.DropSockets();
    SayAsWren(Green, "Still there?");
    RunUntil([&] { return Fizz()->GetChannelById(Green) != before && Lines(Green).Count() == 2; });
    SayAsWren(Green, "Good");
    EXPECT_EQ(Lines(Green).back(), "Wren: Good");
}

TEST_F(HostedChatTest, TheRoomsComeFromTheTableInTheirOrder)
{
    // "early" with srt 0 comes first and "late" with 9 last, around the rooms that were there
    // before. "shut" has neither en nor iip set and does not appear.
    AddRows("chatrooms",
        "[{id: late, srt: 9, en: 1, iip: 1}, {id: early, srt: 0, en: 1, iip: 1, prf: [dear, all]}, {id: shut, srt: "
        "0}]");
    LogInAgain();
    AwaitRooms();
    EXPECT_THAT(Fizz()->Channels().Map([](const auto& channel) { return channel->Id(); }),
        ElementsAre("early", Green, "duellists_corner", "letters_" + Manager()->User()->Id, "late"));
    EXPECT_EQ(Fizz()->PreviewChannelId(), "early");
    EXPECT_EQ(Fizz()->GetChannelMessagePrefixs("early"), "dear all");

    // With the chat turned off the client is still opened, but with other services and without
    // rooms.
    Sandbox.Data().SetConstant("chat_enable", 0);
    LogInAgain();
    RunFrames(10);
    EXPECT_TRUE(Fizz()->Channels().IsEmpty());
    EXPECT_EQ(platform::StandIn::Calls("HostedChat.Open").back()["services"], 2);
}

TEST_F(HostedChatTest, ALetterIsAnsweredOnceAndTheAnswerIsNotKept)
{
    const std::string letters = "letters_" + Manager()->User()->Id;
    Fizz()->FizzClient()->Publish(letters, {.Nick = "Me", .Body = "Dear Queen"}, Ignore);
    RunFrames(20);
    EXPECT_THAT(Lines(letters), ElementsAre("Me: Dear Queen", testing::StartsWith("Queen Thessa: Thank you")));

    // Fetching the history again replaces what the room shows. The player's letter is in it and
    // the Queen's answer is not.
    Fizz()->GetChannelById(letters)->SubscribeAndFetchHistory();
    RunFrames(10);
    EXPECT_THAT(Lines(letters), ElementsAre("Me: Dear Queen"));
}

TEST_F(HostedChatTest, TheGuildRoomFollowsThePlayersGuild)
{
    int updates = 0;
    Fizz()->GuildChannelUpdated.Add(Host, [&updates] { ++updates; });
    // Changes the guild on the server only, then has the manager look for it. The second move to
    // the same guild must not count as an update.
    const auto moveTo = [this](const std::string& guild) {
        OnServer([&](sandbox::Call& call) { call.Me().Stat().Set("guild_id", guild); });
        Fizz()->CheckForGuild();
        RunFrames(10);
    };
    moveTo("Acorn Company");
    moveTo("Acorn Company");
    EXPECT_EQ(updates, 1);
    moveTo("Night Owls");
    EXPECT_EQ(Fizz()->GuildChannel()->Data()->TitleLocId, "Night Owls");
    // A guild's room has the MD5 hash of the guild's name as its id, and the old one is dropped on
    // a move.
    EXPECT_FALSE(Fizz()->GetChannelById(Utils::MD5Hash("Acorn Company")));

    int heard = 0;
    Fizz()->MessageReceived.Add(Host, [&heard](const HostedChat::Message&) { ++heard; });
    SayAsWren(Utils::MD5Hash("Acorn Company"), "Gone?");
    SayAsWren(Utils::MD5Hash("Night Owls"), "Hoot");
    // Only "Hoot" is heard, as the player no longer listens to the room that was left.
    EXPECT_EQ(heard, 1);
    EXPECT_THAT(Lines(Utils::MD5Hash("Night Owls")), ElementsAre("Wren: Hoot"));

    OnServer([](sandbox::Call& call) { call.Me().Stat().Set("guild_id", ""); });
    // CheckForGuild is not called here: the manager has to notice by itself that the guild is
    // gone, which makes the third update.
    RunUntil([] { return !Fizz()->GuildChannel(); }, 61);
    EXPECT_EQ(updates, 3);
}

TEST_F(HostedChatTest, ARoomKeepsItsNewestThreeHundredMessagesInOrder)
{
    const auto room = Fizz()->GetChannelById(Green);
    // Ids 301 down to 2 are exactly 300 messages, added newest first, so the room has to sort them
    // by id.
    for (int id = 301; id >= 2; --id)
        room->AddMessage({.Id = id}, false);
    // An id that is already there is ignored: the first message keeps its empty body.
    room->AddMessage({.Id = 2, .Body = "again"}, false);
    EXPECT_EQ(room->ChannelMessages().front().Body, "");
    // One more than fits, so the oldest, 2, goes and the room runs from 3 to 302.
    room->AddMessage({.Id = 302}, false);
    EXPECT_EQ(room->ChannelMessages().Count(), 300);
    EXPECT_EQ(room->ChannelMessages().front().Id, 3);
    EXPECT_EQ(room->ChannelMessages().back().Id, 302);
}

}  // namespace

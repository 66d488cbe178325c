/*
 * Plays the chat window against a second chat client that lives in the same process. What the
 * player types goes out through the game and is heard by Wren, and what Wren says comes back into
 * the display, the bubbles, the badges and the hub's preview, where the tests compare it. Wren's
 * client moves only while the test updates it, so waits that depend on it go through Pump or Wait
 * instead of the fixture's RunUntil. Changed room rows and screen sizes are set before Arrive,
 * while guild membership is changed in the running game.
 */
#include "app/modes/fizz_chat_mode_config.h"
#include "base/clock.h"
#include "client/client_manager.h"
#include "client/data/model/account/user.h"
#include "client/services/chat/fizz_manager.h"
#include "engine/assets/content.h"
#include "engine/scene/frame.h"
#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"
#include "platform/services/stand_in.h"
#include "platform/storage/settings.h"
#include "sandbox/call.h"
#include "tests/support/expected_error.h"
#include "tests/support/hub_test.h"
#include "tests/support/text_sizes.h"
#include "ui/framework/badges/notifications_manager.h"
#include "ui/framework/widgets/text/text_input_widget_controller.h"
#include "ui/screens/social/chat/fizz_chat_cell_base_controller.h"
#include "ui/screens/social/chat/fizz_chat_controller.h"
#include "ui/screens/social/chat/fizz_chat_display_controller.h"
#include "ui/screens/social/chat/fizz_chat_message_cell_controller.h"
#include "ui/screens/social/chat/fizz_preview_chat_controller.h"

namespace {

namespace HostedChat = platform::HostedChat;

// The room that the chat opens on from the hub, and the one behind the button Room1.
const std::string Green = "village_green";
const std::string WrenId = "wren";

/// Another player, on a hosted-chat client of their own, who answers each line that the player writes.
class Wren {
public:
    // The handler is added before the client opens, so that no early message is missed. It
    // captures this object, which therefore has to stay where it was built. The result of opening
    // is not looked at; half a second of frames gives it time.
    explicit Wren(std::string nick = "Wren")
        : _client(platform::Settings::GetString("hosted_chat.app_id"),
              platform::Settings::GetString("hosted_chat.app_secret"))
        , _nick(std::move(nick))
    {
        // Wren's own lines are left out, so the last entry of Heard is the newest line from
        // somebody else.
        _client.MessagePublished.Add([this](const HostedChat::Message& message) {
            if (message.From != WrenId)
                Heard.Add(message);
        });
        _client.Open(WrenId, HostedChat::Language::English, HostedChat::Services::All, [](const auto&) {});
        Wait(0.5);
    }

    // Returns once the room has answered, so that lines sent afterwards are heard. A refusal
    // leaves the flag false and shows up as a failed expectation when Pump's 20 seconds are over.
    void Join(const std::string& room)
    {
        bool joined = false;
        _client.Subscribe(room, [&joined](const HostedChat::Failure& failure) { joined = !failure; });
        EXPECT_TRUE(Pump([&] { return joined; }));
    }

    // Waits until the line is published, not until the game shows it: a test that looks at the
    // display has to wait for that separately.
    void Say(const std::string& room, const std::string& text, const HostedChat::TextMap& data = {})
    {
        bool sent = false;
        _client.Publish(
            room, {.Nick = _nick, .Body = text, .Data = data}, [&sent](const auto& failure) { sent = !failure; });
        EXPECT_TRUE(Pump([&] { return sent; }));
    }

    // Counts 30 frames to the second, so 0.5 runs 15 frames. Unlike Pump it has no condition to
    // end it early, which suits checks that nothing happens.
    void Wait(double seconds)
    {
        for (int frame = 0; frame < seconds * 30; ++frame) {
            EngineTest::RunFrames(1);
            _client.Update();
        }
    }

    /// Runs the game, with this client, until the test holds.
    bool Pump(const std::function<bool()>& test, double seconds = 20)
    {
        // The client is updated inside the condition, so it moves along each time the game's loop
        // asks whether to stop.
        return EngineTest::RunUntil(
            [&] {
                _client.Update();
                return test();
            },
            seconds);
    }

    // In order of arrival, oldest first.
    List<HostedChat::Message> Heard;

private:
    HostedChat::Client _client;
    std::string _nick;
};

class ChatRooms : public HubTest {
protected:
    // Both controllers are looked up anew at each call, as the chat's screen comes and goes during
    // a test.
    static Ref<FizzChatDisplayController> Display() { return engine::FindComponent<FizzChatDisplayController>(); }
    static Ref<FizzChatController> Window() { return engine::FindComponent<FizzChatController>(); }

    void EnterChat()
    {
        Tap("FizzChatButton");
        WaitForMode(GameModeType::FizzChatMode);
        Driver::WaitUntilTappable("MessageInput");
    }

    /// The bubble of the newest line, which the list keeps in view.
    static Ref<FizzChatCellBaseController> NewestBubble()
    {
        // The last cell has the index count minus one: of three cells, it is cell 2. The bubble
        // can still be missing, and then the result is null, so callers run a few frames after a
        // new message before they ask.
        const auto display = Display();
        const auto cell = display->MessagesList->CellAt(display->CellCount() - 1);
        const auto bubble = cell.As<FizzChatMessageCellController>()->Bubble();
        return bubble ? bubble->GetComponent<FizzChatCellBaseController>() : nullptr;
    }

    // Holds only if the text is marked literal and neither its raw nor its plain form differs from
    // what was typed. A label that took "<b>Hello</b>" for markup would have the plain text
    // "Hello" and fail.
    static bool Shows(const Ref<engine::Text>& text, const std::string& typed)
    {
        return text->IsLiteral() && text->GetText() == typed && text->PlainText() == typed;
    }

    // Skips the guild's own screen: the previous mode in the config is what tells the chat that
    // the player came from there, for the choice of room and for the way out.
    void EnterFromGuild()
    {
        const auto config = New<FizzChatModeConfig>();
        config->PrevModeType = GameModeType::GuildMode;
        GameModeManager::Instance()->SetMode(GameModeType::FizzChatMode, config);
        WaitForMode(GameModeType::FizzChatMode);
        RunFor(1);
    }

    // Changes the player on the server first and only then has the chat look for a guild, since
    // the other order would find none. Returns when the guild's channel exists, which callers need
    // for its id. With the status 3, the player's lines go out as "ELDER".
    void JoinGuild(const std::string& guild)
    {
        ChangePlayer([&](sandbox::Player& player) {
            player.Stat().Set("guild_id", guild);
            player.Stat().Set("guild_status", 3);
        });
        FizzManager::Instance()->CheckForGuild();
        ASSERT_TRUE(RunUntil([] { return FizzManager::Instance()->GuildChannel() != nullptr; }));
    }

    static int Badges()
    {
        return NotificationsManager::Instance()->GetNotificationsCountForType(NotificationType::FIZZ_CHAT);
    }
};

TEST_F(ChatRooms, ALineReachesAnotherPlayerAndTheAnswerShowsInTheRoomAndOnTheHub)
{
    Arrive();
    ASSERT_TRUE(RunUntil([] { return IsVisible("ChatPreview"); }));
    EXPECT_TRUE(IsVisible("Quiet"));
    // The nick carries markup and a placeholder, so that the checks below also prove that names
    // are shown as they are. Wren joins before the chat opens and so hears the first line.
    Wren wren("<i>Wren</i> {0}");
    wren.Join(Green);
    EnterChat();
    Snapshot("chat_green");
    EXPECT_EQ(TextOf("Title"), "Village Green");

    const std::string longest(200, 'W');
    // The samples cover tags, format placeholders, Korean script and 200 wide letters, each of
    // which must reach both sides unchanged.
    const List<std::string> typed{
        "<b>Hello</b> <color=red>all</color>", "{0} and {1}", "안녕하세요, 여행자님!", longest};
    for (const std::string& text : typed) {
        Type("MessageInput", text);
        // Wren's copy is awaited first, with Pump, as her client would stand still in a plain
        // RunUntil. The player's own display is checked after that.
        ASSERT_TRUE(wren.Pump([&] { return !wren.Heard.IsEmpty() && wren.Heard.back().Body == text; })) << text;
        EXPECT_EQ(wren.Heard.back().Nick, ClientManager::Instance()->User()->Nickname);
        ASSERT_TRUE(
            RunUntil([&] { return !Display()->Messages().IsEmpty() && Display()->Messages().back().Body == text; }));
        RunFor(0.2);
        const auto bubble = NewestBubble();
        ASSERT_TRUE(bubble);
        EXPECT_EQ(bubble->Object()->Name(), "FizzChatUserChatBubble(Clone)");
        EXPECT_TRUE(Shows(bubble->Message, text)) << text;
        EXPECT_EQ(bubble->Name->GetText(), "You");
        EXPECT_EQ(Display()->MessageInput->GetCurrentText(), "");
    }
    Snapshot("chat_longest");
    // Four lines were typed, so a fifth entry here would mean that one was delivered twice.
    EXPECT_EQ(wren.Heard.Count(), typed.Count());

    // Cleared so that the badges counted below can come only from Wren's answer. Leaving the chat
    // must then bring them back to none.
    NotificationsManager::Instance()->RemoveAllNotifications(NotificationType::FIZZ_CHAT);
    const std::string answer = "<size=90>Welcome</size>, {0}! 반가워요";
    wren.Say(Green, answer);
    ASSERT_TRUE(RunUntil([&] { return Display()->Messages().back().Body == answer; }));
    RunFor(0.2);
    const auto bubble = NewestBubble();
    EXPECT_EQ(bubble->Object()->Name(), "FizzChatMemberChatBubble(Clone)");
    EXPECT_TRUE(Shows(bubble->Message, answer));
    EXPECT_TRUE(Shows(bubble->Name, "<i>Wren</i> {0}"));
    Snapshot("chat_answer");
    EXPECT_GT(Badges(), 0);

    Tap("BackButton");
    WaitForMode(GameModeType::MainMode);
    EXPECT_EQ(Badges(), 0);
    ASSERT_TRUE(RunUntil([] { return IsVisible("ChatPreview"); }));
    Snapshot("hub_preview");
    EXPECT_FALSE(IsVisible("Quiet"));
    // The preview holds the two newest lines, here the last one typed and Wren's answer, each set
    // off from the nick by three spaces.
    EXPECT_EQ(TextOf("Lines/Line1/Message"), "   " + longest);
    EXPECT_EQ(TextOf("Lines/Line2/Nick"), "<i>Wren</i> {0}:");
    EXPECT_EQ(TextOf("Lines/Line2/Message"), "   " + answer);
    const auto nick = Get<engine::Text>("Lines/Line2/Nick");
    // The raw text shows that the only live tag is the colour chosen from the sender's id; the
    // tags in the nick itself are escaped.
    EXPECT_EQ(nick->GetText(),
        "<color=#" + FizzPreviewChatController::ColorOf(WrenId) + ">" + engine::EscapeRichText("<i>Wren</i> {0}")
            + ":</color>");
}

TEST_F(ChatRooms, WhilePausedTheRoomStopsListeningAndAfterwardsCatchesUp)
{
    Arrive();
    Wren wren;
    wren.Join(Green);
    EnterChat();
    wren.Say(Green, "Before");
    ASSERT_TRUE(wren.Pump([] { return Shows(NewestBubble()->Message, "Before"); }));
    const int before = Display()->CellCount();

    engine::SetPaused(true);
    // Wren's client is still updated while the game is paused, so the line really goes out.
    wren.Say(Green, "While away");
    // A further second gives the line time to arrive, so that an unchanged count means it was not
    // taken in, not merely that it was late.
    wren.Wait(1);
    EXPECT_EQ(Display()->CellCount(), before);

    engine::SetPaused(false);
    wren.Say(Green, "Back");
    ASSERT_TRUE(wren.Pump([] { return Shows(NewestBubble()->Message, "Back"); }));
    // Two more cells than before the pause: the line that was missed and the one said after it.
    EXPECT_EQ(Display()->CellCount(), before + 2) << "The line said while away shows too";
}

TEST_F(ChatRooms, AChatThatConnectsAfterTheHubCameInStillBringsItsPreview)
{
    Arrive();
    ASSERT_TRUE(RunUntil([] { return IsVisible("ChatPreview"); }));
    // As it is when the intro ended before the chat knew its rooms.
    Find("ChatPreview")->SetActive(false);
    RunFor(0.5);
    // The news of the room is given by hand, after the preview was hidden by hand, so no slow
    // connection has to be staged.
    FizzManager::Instance()->PreviewChannelUpdated(Green);
    RunFor(0.5);
    EXPECT_TRUE(IsVisible("ChatPreview"));

    // Once the hub has played its outro, a late room brings nothing back.
    Tap("FizzChatButton");
    WaitForMode(GameModeType::FizzChatMode);
    FizzManager::Instance()->PreviewChannelUpdated(Green);
    RunFor(0.5);
    EXPECT_FALSE(IsVisible("ChatPreview"));
}

TEST_F(ChatRooms, ALetterWelcomesOnceGoesOutWithItsPrefixesAndIsAnsweredInTheOthersBubble)
{
    // The row has to be in place before the player arrives. It gives the room two prefixes,
    // whereas the next test leaves the room as the server has it and expects none.
    Server().Data().SetRow("chatrooms",
        base::Json::ParseYaml("{id: letters, tloc: ID_CHAT_ROOM_LETTERS, srt: 3, en: 1, fh: 20, priv: 1, rpen: 1, "
                              "dreply: ID_CHAT_ROOM_LETTERS_REPLY, wn: 1, wnl: ID_CHAT_ROOM_LETTERS_WELCOME, "
                              "prf: ['#letter', '#queen']}",
            "test"));
    Arrive();
    EnterChat();
    EXPECT_FALSE(IsVisible("WelcomeNote"));

    Tap("Room3");
    RunFor(0.5);
    EXPECT_EQ(TextOf("Title"), "Letters to the Queen");
    EXPECT_EQ(TextOf("WelcomeMessage"), "What you write here is for the Queen's eyes alone.");
    Snapshot("chat_welcome");
    Tap("Shade");
    RunFor(0.2);
    EXPECT_FALSE(IsVisible("WelcomeNote"));

    // The outer blanks are trimmed and the prefixes put in front in their order, each followed by
    // a space: "   Dear Queen  " becomes "#letter #queen Dear Queen".
    Type("MessageInput", "   Dear Queen  ");
    // One line typed makes two messages: the letter at index 0 and the automatic reply after it,
    // which is the newest bubble.
    ASSERT_TRUE(RunUntil([] { return Display()->Messages().Count() == 2; }));
    RunFor(0.2);
    EXPECT_EQ(Display()->Messages()[0].Body, "#letter #queen Dear Queen");
    const auto reply = NewestBubble();
    EXPECT_EQ(reply->Object()->Name(), "FizzChatMemberChatBubble(Clone)");
    EXPECT_EQ(reply->Name->GetText(), "Queen Thessa");
    EXPECT_TRUE(reply->Message->GetText().starts_with("Thank you for your letter"));
    Snapshot("chat_letters");

    // Leaving the room and coming back must not bring up the welcome a second time.
    Tap("Room1");
    Tap("Room3");
    RunFor(0.5);
    EXPECT_FALSE(IsVisible("WelcomeNote"));
}

TEST_F(ChatRooms, ALetterWithoutPrefixesGoesOutAsItWasTyped)
{
    Arrive();
    EnterChat();
    Tap("Room3");
    RunFor(0.5);
    // The welcome note comes up on the first visit here too, and is put away before anything is
    // typed.
    Tap("Shade");
    RunFor(0.2);

    Type("MessageInput", " Hello queen ");
    ASSERT_TRUE(RunUntil([] { return Display()->Messages().Count() == 2; }));
    EXPECT_EQ(Display()->Messages()[0].Body, "Hello queen");
}

TEST_F(ChatRooms, FromTheGuildItsRoomComesFirstWithRanksAndTheWayOutLeadsBack)
{
    Arrive();
    // Markup in the guild's name checks that the title and the room's button show it literally.
    const std::string guild = "Moth <b>Society</b>";
    JoinGuild(guild);
    const std::string room = FizzManager::Instance()->GuildChannel()->Id();
    Wren wren;
    wren.Join(room);
    EnterFromGuild();
    // Rooms are counted from 0 and their buttons from 1, so the selected room 3 is the button
    // Room4.
    EXPECT_EQ(Window()->SelectedRoom(), 3);
    EXPECT_EQ(Display()->Channel(), room);
    EXPECT_TRUE(Shows(Get<engine::Text>("Title"), guild));
    EXPECT_TRUE(Shows(Get<engine::Text>("Room4/Face/Label"), guild));

    Type("MessageInput", "Hello, elders");
    ASSERT_TRUE(wren.Pump([&] { return !wren.Heard.IsEmpty(); }));
    // The rank travels with the line as data. In the other direction, the "LEADER" that Wren sends
    // is shown as "Leader".
    EXPECT_EQ(wren.Heard.back().Data.Get("guildUserStatus"), "ELDER");
    wren.Say(room, "Welcome home", {{"guildUserStatus", "LEADER"}});
    ASSERT_TRUE(RunUntil([] { return Display()->Messages().Count() == 2; }));
    RunFor(0.2);
    EXPECT_TRUE(NewestBubble()->Status->Object()->IsActiveSelf());
    EXPECT_EQ(NewestBubble()->Status->GetText(), "Leader");
    Snapshot("chat_guild");

    Tap("Room1");
    RunFor(0.2);
    EXPECT_EQ(Display()->Channel(), Green);
    // Where the guild's area is not part of the build, the refusal still names where the way out led.
    if (!engine::Content::Template("GameMode/GuildMode")) {
        // The expectation lives until this block is left, and the call in the return statement
        // runs before that, so an error that comes some frames after the tap is still covered.
        const ExpectedError refused("The game mode GuildMode has no template");
        Tap("BackButton");
        return RunFor(1);
    }
    Tap("BackButton");
    WaitForMode(GameModeType::GuildMode);
}

TEST_F(ChatRooms, WithMoreRoomsThanButtonsTheGuildRoomIsLeftOut)
{
    // In the test above the guild took the fourth button, after three rooms. Two more rooms fill
    // all five, which leaves the guild none.
    for (const char* row : {"{id: mill_pond, tloc: ID_CHAT_ROOM_GREEN, srt: 5, en: 1}",
             "{id: old_bridge, tloc: ID_CHAT_ROOM_DUELS, srt: 6, en: 1}"})
        Server().Data().SetRow("chatrooms", base::Json::ParseYaml(row, "test"));
    Arrive();
    EnterFromGuild();
    // Without a guild room to choose, the last button is selected: index 4, which is Room5.
    EXPECT_EQ(Window()->SelectedRoom(), 4);
    EXPECT_EQ(Display()->Channel(), "old_bridge");

    // The guild is joined while the window is open, so neither the selection nor the labels may
    // change under the player.
    JoinGuild("Night Owls");
    RunFor(1);
    EXPECT_EQ(Window()->SelectedRoom(), 4);
    for (int button = 1; button <= 5; ++button)
        EXPECT_NE(TextOf(fmt::format("Room{}/Face/Label", button)), "Night Owls");
}

TEST_F(ChatRooms, FromTheGuildWithoutItsRoomNoRoomIsChosen)
{
    Arrive();
    EnterFromGuild();
    // This player has joined no guild, and with buttons to spare the chat does not fall back on
    // another room.
    EXPECT_EQ(Window()->SelectedRoom(), FizzChatController::NoRoom);
    EXPECT_EQ(Display()->CellCount(), 0);
}

TEST_F(ChatRooms, AtFourByThreeEveryRoomAndTheLongestLineStillFit)
{
    // The size is set before the game starts. The two added rows bring the room buttons to five,
    // the fullest row that the tests use.
    Options.Size = {1024, 768};
    for (const char* row : {"{id: mill_pond, tloc: ID_CHAT_ROOM_GREEN, srt: 5, en: 1}",
             "{id: old_bridge, tloc: ID_CHAT_ROOM_LETTERS, srt: 6, en: 1}"})
        Server().Data().SetRow("chatrooms", base::Json::ParseYaml(row, "test"));
    Arrive();
    EnterChat();
    const std::string longest(200, 'm');
    Type("MessageInput", longest);
    ASSERT_TRUE(RunUntil([&] { return !Display()->Messages().IsEmpty(); }));
    RunFor(0.2);
    EXPECT_TRUE(Shows(NewestBubble()->Message, longest));
    // The outermost room buttons are checked, along with those for sending, rules and leaving,
    // after the longest line is already on the screen.
    for (const char* button : {"Room1", "Room5", "SendButton", "ChatRulesButton", "BackButton"})
        EXPECT_TRUE(IsTappable(button)) << button;
    Snapshot("chat_4_3");

    Tap("ChatRulesButton");
    RunFor(1);
    EXPECT_TRUE(TextOf("NewText").starts_with("Everyone in the rooms"));
    Snapshot("chat_rules_4_3");
    Tap("CloseButton");
    RunFor(1);
    EXPECT_FALSE(IsVisible("NewText"));
}

TEST_F(ChatRooms, EachBubbleIsAsTallAsItsWords)
{
    Arrive();
    EnterChat();
    // A short line and one of 200 wide letters, so that a plate of fixed height could not suit
    // both.
    for (const std::string& line : {std::string("Hello there"), std::string(200, 'm')}) {
        Type("MessageInput", line);
        ASSERT_TRUE(
            RunUntil([&] { return !Display()->Messages().IsEmpty() && Display()->Messages().back().Body == line; }));
        RunFor(0.5);
        const Ref<FizzChatCellBaseController> bubble = NewestBubble();
        ASSERT_TRUE(bubble);
        EXPECT_EQ(HowItMissesItsWords(bubble->Object()->FindChild("Plate"), *bubble->Message), "") << line;
    }
    Snapshot("chat_bubbles_fit");
}

TEST_F(ChatRooms, TranslationsShowForOthersButNeverForThePlayersOwnLines)
{
    Arrive();
    EnterChat();
    const auto room = FizzManager::Instance()->GetChannelById(Green);
    const std::string me = ClientManager::Instance()->User()->Id;
    const int64_t now = base::Clock::UtcNow().UnixMilliseconds();
    // The message is put into the room directly, since this is how it can carry a translation
    // without any service that translates.
    room->AddMessage({.Id = now,
                         .From = WrenId,
                         .Nick = "Wren",
                         .To = Green,
                         .Body = "Bonjour",
                         .Translations = {{"en", "<b>Good day</b>"}},
                         .Created = now},
        true);
    RunFor(0.2);
    EXPECT_TRUE(Shows(NewestBubble()->Message, "<b>Good day</b>"));
    // The sender's id makes this line the player's own, and the id one higher keeps it apart from
    // the line before. Its bubble must show the body and not the translation.
    room->AddMessage({.Id = now + 1,
                         .From = me,
                         .Nick = "Me",
                         .To = Green,
                         .Body = "Merci",
                         .Translations = {{"en", "Thanks"}},
                         .Created = now},
        true);
    RunFor(0.2);
    EXPECT_TRUE(Shows(NewestBubble()->Message, "Merci"));

    Back();
    WaitForMode(GameModeType::MainMode);
    ASSERT_TRUE(RunUntil([] { return IsVisible("ChatPreview"); }));
    EXPECT_EQ(TextOf("Lines/Line1/Message"), "   <b>Good day</b>");
    // The hub's preview differs from the bubbles: there the player's own line appears in
    // translation too.
    EXPECT_EQ(TextOf("Lines/Line2/Message"), "   Thanks");
}

TEST_F(ChatRooms, AgesReadInTheLargestWholeUnit)
{
    Arrive();
    const int64_t now = base::Clock::UtcNow().UnixMilliseconds();
    const int64_t second = 1000;
    // Units are cut off, not rounded: 90 seconds read as 1 minute and 400 days as 1 year. A time 5
    // seconds ahead, as a clock running fast could give, reads as "just now".
    const std::pair<int64_t, std::string> ages[]
        = {{now + 5 * second, "just now"}, {now - second, "1 second ago"}, {now - 90 * second, "1 minute ago"},
            {now - 3 * 86400 * second, "3 days ago"}, {now - 400LL * 86400 * second, "1 year ago"}};
    for (const auto& [created, text] : ages)
        EXPECT_EQ(FizzChatCellBaseController::GetTimeStampInDeltaTextFormat(created), text);
}

}  // namespace

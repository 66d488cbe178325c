/*
 * Puts chat messages of several kinds into one reused chat row and checks the texts, buttons and
 * cards it shows for them. Some messages are written as JSON or built in place, others come from
 * the sandbox server after another player has acted, so that taps on the row can be answered for
 * real. The last test leaves the row aside and checks the battle data that the guild screen makes
 * from a found match.
 */
#include "app/modes/battle_mode_data.h"
#include "app/modes/game_mode_manager.h"
#include "base/json_binding.h"
#include "client/data/model/current_player.h"
#include "client/data/model/heroes/companion.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "engine/ui/text.h"
#include "tests/support/guild_test.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/framework/widgets/progress/progress_bar_widget_controller.h"
#include "ui/screens/social/guilds/chat/chat_cell_battle_controller.h"
#include "ui/screens/social/guilds/chat/chat_message_cell_controller.h"
#include "ui/screens/social/guilds/guild_main_controller.h"

namespace {

using Json = base::Json;

class GuildChatCellsTest : public GuildTest {
protected:
    /// Shows the message in a row of the chat, as the list would.
    Ref<SceneObject> Show(const Ptr<ChatMessage>& message)
    {
        // The row is opened once and then refilled, so each message must overwrite whatever the
        // one before it left there.
        if (!_row)
            _row = Open("ui_bundle/UI/20.0_Guilds/ChatCells/ChatMessageCell");
        _row->GetComponent<UI::ChatMessageCellController>()->Init(message);
        RunFrames(2);
        return _row;
    }

    static Ref<engine::Text> Label(std::string_view name) { return Get<engine::Text>(name); }
    static UI::ButtonState DonateButton() { return Get<UI::ButtonBaseController>("DonateButton")->State(); }

    static Ptr<ChatMessage> Message(std::string_view json) { return base::ParseJson<Ptr<ChatMessage>>(json); }

    // Null until the first Show, then the same row for the rest of the test.
    Ref<SceneObject> _row;
};

TEST_F(GuildChatCellsTest, WhatAnotherPlayerTypedIsShownAsTyped)
{
    const Stranger leader = JoinAStrangersGuild();
    // Parentheses matter here: they ask for a string of that many letters, where braces would make
    // a list of characters.
    const std::string longest(Tables()->Constants->GetIntConstant("max_chat_message_length"), 'w');
    for (const std::string& typed :
        {std::string("<color=red>{0}</color> <b>bold</b>"), std::string("안녕하세요, 길드!"), longest}) {
        // An empty refusal means that the server accepted the message, so LastMessage is the one
        // just sent.
        EXPECT_EQ(RefusalOf(leader, "/guild/message/send", Json::Object({{"msg", typed}})), "");
        Show(LastMessage());
        EXPECT_EQ(Label("Message")->GetText(), typed);
        // The label has to be literal as well as equal, since otherwise the tags would be taken as
        // markup when the text is drawn.
        EXPECT_TRUE(Label("Message")->IsLiteral());
        EXPECT_EQ(Label("Name")->GetText(), leader.Nickname);
        EXPECT_TRUE(Label("Name")->IsLiteral());
        EXPECT_EQ(TextOf("Status"), "Leader");
    }
    // The longest line is the last of the three, so it is the one still in the row for the
    // picture.
    Snapshot("guild_chat_longest_line");
}

TEST_F(GuildChatCellsTest, ANoticeNamesTheMemberItIsAbout)
{
    // A notice of type 6 is about the target in its payload and not about its sender, Ash; type 4
    // below has no target and names the sender. Tags in either name have to come through
    // untouched.
    Show(Message(R"({"from": "Ash", "type": 6, "_t": 1000, "payload": {"target_id": "<b>Bo</b>"}})"));
    EXPECT_EQ(TextOf("Name"), "<b>Bo</b>");
    EXPECT_EQ(TextOf("Message"), "Sent away from the guild.");
    Show(Message(R"({"from": "<i>Ash</i>", "type": 4, "_t": 1000})"));
    EXPECT_EQ(TextOf("Name"), "<i>Ash</i>");
    EXPECT_EQ(TextOf("Message"), "Joined the guild.");
}

TEST_F(GuildChatCellsTest, ADonationRequestCanOnlyBeAnsweredWithASpareCopy)
{
    // Without a payload there is nothing to give and no card to show.
    Show(Message(R"({"from": "Ash", "type": 2, "_t": 1000, "_c": 1})"));
    EXPECT_FALSE(IsVisible("Card"));
    EXPECT_EQ(Get<UI::ProgressBarWidgetController>("DonateProgressBar")->Fraction(), 0);
    EXPECT_EQ(DonateButton(), UI::ButtonState::DISABLED);

    // Now the payload names a card, so it appears, but owning none of it still keeps the button
    // disabled.
    Show(Message(R"({"from": "Ash", "type": 2, "_t": 1000, "_c": 1, "payload": {"i_id": "comp_burr", "d_max": 4}})"));
    EXPECT_TRUE(IsVisible("Card"));
    EXPECT_EQ(TextOf("Owned/Amount"), "0") << "The player has no burr";
    EXPECT_EQ(DonateButton(), UI::ButtonState::DISABLED);

    Give({{"comp_burr", 3}});
    const Stranger mate = JoinAStrangersGuild();
    // The mate receives the companion on the server before asking for it, and the request has to
    // be accepted for the row to have something to answer.
    OnServer(
        [&](sandbox::Call& call) { call.FindPlayer(mate.Id)->Companions().Add(Json::Object({{"id", "comp_burr"}})); });
    EXPECT_EQ(RefusalOf(mate, "/guild/donation/ask", Json::Object({{"itemId", "comp_burr"}})), "");
    // This pointer is kept because the wait after the tap watches its counter: the server's answer
    // has to update this very message and not just add another one.
    const auto request = LastMessage();
    Show(request);
    // The count is read from the model, so the test does not depend on how many of the 3 copies
    // given end up as spare ones.
    const int spare = Heroes()->FindOwnedCompanionById("comp_burr")->Accumulated;
    EXPECT_EQ(TextOf("Owned/Amount"), std::to_string(spare));
    EXPECT_EQ(DonateButton(), UI::ButtonState::IDLE);

    Tap("DonateButton");
    RunUntil([&] { return request->StatusCounter == 1; });
    EXPECT_EQ(Heroes()->FindOwnedCompanionById("comp_burr")->Accumulated, spare - 1);
    EXPECT_EQ(TextOf("DonateProgressBar/Text"), "1/" + std::to_string(request->Payload->DonationMax));
}

TEST_F(GuildChatCellsTest, AChallengeShowsWhereItStands)
{
    const std::string me = Manager()->User()->Nickname;
    const int timeout = Tables()->Constants->GetPVPFriendlyBattleTimeout();
    // Message times are in milliseconds while the server's clock and the ages in the table are in
    // seconds.
    const auto sent
        = [&](double secondsAgo) { return static_cast<int64_t>((CurrentPlayer::ServerTime() - secondsAgo) * 1000); };
    struct Case {
        std::string From;
        int Counter;
        std::string Target;
        double SecondsAgo;
        std::string Status;
        bool CanFight;
    };
    // A counter of 0 is open, 1 is taken up and -1 is withdrawn, but a target by itself also
    // counts as taken up, as the second row shows. The player's own open challenge waits and
    // offers no fight. An age of timeout + 5 puts the deadline five seconds in the past, which
    // ends an unanswered challenge whoever sent it.
    const Case cases[] = {
        {"Ash", 0, "", 5, "", true},
        {"Ash", 0, "Bo", 5, "Taken up by Bo", false},
        {"Ash", 1, "<b>Bo</b>", 5, "Taken up by <b>Bo</b>", false},
        {"Ash", -1, "", 5, "Withdrawn", false},
        {"Ash", 0, "", timeout + 5.0, "Nobody took up the challenge in time.", false},
        {me, 0, "", 5, "Waiting for an opponent...", false},
        {me, 1, "Ash", 5, "Taken up by Ash", false},
        {me, 0, "", timeout + 5.0, "Nobody took up the challenge in time.", false},
    };
    for (const Case& c : cases) {
        const auto message = New<ChatMessage>(ChatMessage{.From = c.From,
            .Timestamp = sent(c.SecondsAgo),
            ._messageType = 7,
            .StatusCounter = c.Counter,
            .Payload = New<ChatMessagePayload>(ChatMessagePayload{.UserTrophies = 42, .TargetId = c.Target})});
        Show(message);
        EXPECT_EQ(TextOf("StatusText"), c.Status) << c.From << " " << c.Counter << " " << c.Target;
        EXPECT_EQ(IsVisible("BattleButton"), c.CanFight) << c.From << " " << c.Counter;
        EXPECT_EQ(TextOf("Trophies/Amount"), "42");
    }

    // Once its time has run out, the open challenge says so by itself.
    const auto open = New<ChatMessage>(ChatMessage{.From = "Ash", .Timestamp = sent(timeout - 2.0), ._messageType = 7});
    // About two seconds are left when the row is filled. The three seconds run below pass the
    // deadline without another Init, so the cell has to notice it on its own; the message also has
    // no payload, which must not matter.
    Show(open);
    EXPECT_TRUE(IsVisible("BattleButton"));
    RunFor(3);
    EXPECT_FALSE(IsVisible("BattleButton"));
    EXPECT_EQ(TextOf("StatusText"), "Nobody took up the challenge in time.");

    // The milliseconds are dropped, and the deadline's own second already counts as past.
    const ChatMessage edge{.Timestamp = 1'000'999};
    // 1,000,999 ms count as 1000 s, where rounding would give 1001.
    EXPECT_EQ(UI::ChatCellBattleController::Deadline(edge), 1000 + timeout);
    EXPECT_FALSE(UI::ChatCellBattleController::HasExpired(edge, 999.0 + timeout));
    EXPECT_TRUE(UI::ChatCellBattleController::HasExpired(edge, 1000.0 + timeout));
}

TEST_F(GuildChatCellsTest, OnlyTheLeaderLetsAnApplicantIn)
{
    // In a guild of this type the newcomer has to apply, which leaves the request as the last
    // message.
    Found(GuildTypes::ASK_TO_JOIN);
    NewMate();
    const auto request = LastMessage();
    Show(request);
    ASSERT_TRUE(IsVisible("AcceptButton"));
    Tap("AcceptButton");
    RunUntil([&] { return request->StatusCounter == 1; });
    // The same message is shown again, now with its counter at 1, and an answered request offers
    // no button.
    Show(request);
    EXPECT_FALSE(IsVisible("AcceptButton"));

    // The next request is a fresh, unanswered one, so it is the rank alone that hides the button.
    Stat()->_guildUserStatus = static_cast<int>(GuildUserStatus::CO_LEADER);
    Show(Message(R"({"from": "Ash", "type": 3, "_t": 1000})"));
    EXPECT_FALSE(IsVisible("AcceptButton"));
}

TEST_F(GuildChatCellsTest, AFriendlyBattleTakesTheCompanionsThatTheMatchHas)
{
    const auto match = New<MatchFoundResponse>();
    match->opponent = New<PlayerInfo>();
    match->opponent->Nickname = "Ash";
    match->IsAsync = true;
    // The match starts without characters and gains one at the end of each pass. The first one is
    // not counted as a companion, so 0, 1, 2 and 3 characters give 0, 0, 1 and 2 companions. Only
    // the count is checked, hence the same character can be added each time.
    for (int heroes = 0; heroes <= 3; ++heroes) {
        const auto data = UI::GuildMainController::FriendlyModeData(match);
        EXPECT_EQ(data->Companions.Count(), std::max(heroes - 1, 0));
        EXPECT_TRUE(data->IsFriendlyPVP);
        EXPECT_EQ(data->FightType, FightType::TYPE_PVP_ASYNC);
        EXPECT_EQ(data->PrevModeType, GameModeType::GuildMode);
        match->pchars.Add(Heroes()->Characters()[0]);
    }
    // Without an opponent there is no battle data, even though the characters are still there.
    match->opponent = nullptr;
    EXPECT_FALSE(UI::GuildMainController::FriendlyModeData(match));
}

}  // namespace

/*
 * Carries a guild's chat and the requests that live in it: card donations and friendly battles. A
 * request is a chat message whose "_c" holds its state, the number of cards given for a donation,
 * or 0, Accepted or Canceled for a challenge. Handlers find the message, check that it is still
 * open, change it in place and announce it. Accepting a challenge starts a live match at once, so
 * a player's open challenges are withdrawn when that player posts another, accepts one or
 * disconnects.
 */
#include "base/utf8.h"
#include "sandbox/arena.h"
#include "sandbox/guild_chat.h"
#include "sandbox/inventory_timer.h"
#include "sandbox/match.h"
#include "sandbox/route.h"

namespace sandbox {
namespace {

using Kind = GuildChat::Kind;

constexpr int SecondsBetweenRequests = 8 * 60 * 60;
/// How many cards one request can bring, from rarity 1 up. Rarer ones come singly.
constexpr int MostDonations[] = {10, 4};
constexpr int DefaultChallengeSeconds = 60;
/// The "_c" of a challenge that is no longer open.
constexpr int Accepted = 1;
constexpr int Canceled = -1;

const Refusal Closed("ID_ERROR_REQUEST_CLOSED");

Json AnswerWith(const Json& message)
{
    return Json::Object({{"message", GuildChat::Public(message)}});
}

/// The player's record of a companion or card, or null.
Json* Owned(const Player& player, const Json& itemId)
{
    // Cards sit under the heroes and companions under the player, so both places are searched. The
    // pointer leads into the player's own record: what is changed through it is changed for the
    // player.
    for (Json& hero : player.Heroes().EditItems()) {
        if (Json* card = FindBy(hero.Edit("abilities"), "id", itemId))
            return card;
    }
    return FindBy(player.Companions(), "id", itemId);
}

int CopiesOf(const Player& player, const Json& itemId)
{
    const Json* owned = Owned(player, itemId);
    // An item that is not owned and one without spare copies both count as 0, so a caller that has
    // to tell them apart needs Owned.
    return owned ? (*owned)["acc"].IntOr(0) : 0;
}

int RarityOf(const Json& itemId, const GameData& data)
{
    const Json& companion = data.Row("companions", itemId);
    // An id that is no companion is looked up as an ability. Without a rarity it counts as 1.
    return (companion.IsNull() ? data.Row("abilities", itemId) : companion)["rarity"].IntOr(1);
}

/// The author of a request that somebody else answers, who must still be in the guild.
Player GuildMateBehind(Call& call, const GuildChat& chat, const Json& message)
{
    const Player author = chat.AuthorOf(message);
    Require(author.Id() != call.Me().Id());
    // The message outlasts its author's membership, so a request from someone who has since left
    // or changed guilds is treated as closed.
    Require(Guild::NameOf(author) == Guild::NameOf(call.Me()), Closed);
    return author;
}

Json Connect(Call& call)
{
    GuildChat chat(Guild::Own(call));
    chat.SetListening(true);
    Json history = Json::Array();
    for (const Json& message : chat.Messages()) {
        // The reference leads into the history being built, so setting total_i below leaves the
        // stored message as it was.
        Json& payload = history.Add(GuildChat::Public(message)).Edit("payload");
        // The client takes this for its count of the card, so it has to be today's.
        if (GuildChat::Is(message, Kind::AskDonation))
            payload.Set("total_i", CopiesOf(chat.AuthorOf(message), payload["i_id"]));
    }
    return Json::Object({{"last_msgs", history}});
}

/// A client also says this after it has left its guild.
void Disconnect(Call& call)
{
    if (!Guild::NameOf(call.Me()).empty())
        GuildChat(Guild::Own(call)).SetListening(false);
}

Json SendText(Call& call)
{
    GuildChat chat(Guild::Own(call));
    const std::string& text = call["msg"].AsString();
    const int length = base::utf8::Length(text);
    // Without the constant, the limit falls back to the text's own length, so a text of any length
    // above 0 passes.
    Require(length > 0 && length <= call.Data().Constant("max_chat_message_length").IntOr(length));
    return AnswerWith(chat.Post(call.Me(), Kind::Text, {}, text));
}

Json AskDonation(Call& call)
{
    GuildChat chat(Guild::Own(call));
    const Json& itemId = call["itemId"];
    const int rarity = RarityOf(itemId, call.Data());
    // Without the constant the limit is 0, and no card of rarity 1 or higher can be asked for.
    Require(Owned(call.Me(), itemId) && rarity <= call.Data().Constant("donation_request_highest_rarity").IntOr(0));

    // Comes after the checks on the card, so a request refused for its card does not cost the
    // eight hours of waiting.
    InventoryTimer coolDown(call, "DONATION_TIMER_TOKEN_ID");
    Require(coolDown.SecondsLeft() == 0, {"ID_ERROR_NOT_READY"});
    coolDown.Start(SecondsBetweenRequests);

    // Rarity 1 allows 10 cards, rarity 2 allows 4 and others allow 1. The lower bound keeps a
    // rarity of 0 from reading index -1.
    const int most = rarity >= 1 && rarity <= std::ssize(MostDonations) ? MostDonations[rarity - 1] : 1;
    return AnswerWith(chat.Post(call.Me(), Kind::AskDonation,
        Json::Object({{"i_id", itemId}, {"d_max", most}, {"total_i", CopiesOf(call.Me(), itemId)}})));
}

void RewardDonor(Call& call, const Json& itemId)
{
    // Rewards are keyed by the card's rarity, not by the card.
    const Json& reward = call.Data().Row("donationrewards", RarityOf(itemId, call.Data()));
    Increase(call.Me().Stat(), "donations", 1);
    call.Me().Grant(ItemType::SoftCurrency, reward["donation_essence"].IntOr(0));
    call.Me().Grant(ItemType::Experience, reward["donation_xp"].IntOr(0));
    call.AttachInventory();
}

Json SendDonation(Call& call)
{
    GuildChat chat(Guild::Own(call));
    Json& request = chat.Named(Kind::AskDonation);
    const Player receiver = GuildMateBehind(call, chat, request);
    const Json itemId = request["payload"]["i_id"];
    // "_c" counts the cards given: with a d_max of 4, the fourth is accepted at 3 and a fifth is
    // refused at 4. The receiver must own the card, because the pointer from Owned is followed
    // below without another test.
    Require(request["_c"].AsInt() < request["payload"]["d_max"].AsInt() && Owned(receiver, itemId), Closed);
    Require(CopiesOf(call.Me(), itemId) > 0, {"ID_ERROR_NO_CARD_TO_GIVE"});

    // The check for a copy to give also proves that the caller owns the card, so the pointer is
    // not null and "acc" cannot fall below 0.
    Increase(*Owned(call.Me(), itemId), "acc", -1);
    // Increase returns the new count, so the announced message shows what the receiver holds after
    // this gift.
    request.Edit("payload").Set("total_i", Increase(*Owned(receiver, itemId), "acc", 1));
    Increase(request, "_c", 1);
    RewardDonor(call, itemId);
    chat.Announce(request);
    return AnswerWith(request);
}

/// The request's hero, with the companions that the caller has chosen for it.
Json LineUp(Call& call)
{
    Json lineUp = Json::Array({call["chr_id"]});
    for (const Json& companion : call.Me().Hero(call["chr_id"])["sel_companions"].Items())
        lineUp.Add(companion);
    return lineUp;
}

bool IsOpenChallenge(Call& call, const Json& message)
{
    // An expired challenge keeps a "_c" of 0, so its age has to be tested too. "_t" is in
    // milliseconds and Now() in seconds: with a limit of 60, a message from 5000000 is open up to
    // second 5059 and closed at 5060.
    const int seconds = call.Data().Constant("friendly_match_request_max_timeout_seconds").IntOr(0);
    return GuildChat::Is(message, Kind::FriendlyBattle) && message["_c"] == 0
        && call.Now() < message["_t"].AsInt64() / 1000 + (seconds > 0 ? seconds : DefaultChallengeSeconds);
}

/// Nobody may be drawn into a battle that they no longer wait for.
void WithdrawChallenges(Call& call, const GuildChat& chat)
{
    for (Json& message : chat.Messages()) {
        if (IsOpenChallenge(call, message) && chat.AuthorOf(message).Id() == call.Me().Id()) {
            message.Set("_c", Canceled);
            chat.Announce(message);
            chat.Tell(call.Me().Id(), message);
        }
    }
}

Json Challenge(Call& call)
{
    GuildChat chat(Guild::Own(call));
    // Has to come before Post, or the new challenge would be withdrawn with the old ones.
    WithdrawChallenges(call, chat);
    Json& challenge = chat.Post(call.Me(), Kind::FriendlyBattle);
    // Kept with the message, because AcceptChallenge runs for the other player and needs the
    // line-up chosen here.
    challenge.Edit("private").Set("line_up", LineUp(call));
    return AnswerWith(challenge);
}

Json CancelChallenge(Call& call)
{
    GuildChat chat(Guild::Own(call));
    Json& challenge = chat.Named(Kind::FriendlyBattle);
    Require(chat.AuthorOf(challenge).Id() == call.Me().Id(), {"ID_ERROR_REFUSED", Status::Forbidden});
    // An expired or canceled challenge may be canceled again; an accepted one has already led to a
    // match.
    Require(challenge["_c"] != Accepted, Closed);
    challenge.Set("_c", Canceled);
    chat.Announce(challenge);
    return AnswerWith(challenge);
}

void AcceptChallenge(Call& call)
{
    GuildChat chat(Guild::Own(call));
    Json& challenge = chat.Named(Kind::FriendlyBattle);
    const Player challenger = GuildMateBehind(call, chat, challenge);
    Require(IsOpenChallenge(call, challenge), Closed);
    // Follows the check above, so an attempt that comes too late leaves the caller's own
    // challenges open. GuildMateBehind has ruled out that this challenge is the caller's, so it is
    // not withdrawn here.
    WithdrawChallenges(call, chat);

    // Set before the match starts; from then on IsOpenChallenge turns away a second player.
    challenge.Set("_c", Accepted);
    challenge.Edit("payload").Set("target_id", call.Me().Nickname());
    chat.Announce(challenge);
    chat.Tell(call.Me().Id(), challenge);
    Match::StartLive(call, Match::Kind::Friendly, Arena::Contestant(call.Me(), LineUp(call), call.Data()),
        Arena::Contestant(challenger, challenge["private"]["line_up"], call.Data()));
}

void GoOffline(Call& call)
{
    if (Guild::NameOf(call.Me()).empty())
        return;
    GuildChat chat(Guild::Own(call));
    // Waiting for the timeout instead would let somebody start a live match against a player who
    // has gone.
    WithdrawChallenges(call, chat);
    chat.MarkAway();
}

const Hook WhenDisconnected{Moment::Disconnected, GoOffline};

const Route Routes[] = {
    {"/chat/connect", Connect},
    {"/chat/disconnect", Disconnect},
    {"/guild/message/send", SendText},
    {"/guild/donation/ask", AskDonation},
    {"/guild/donation/send", SendDonation},
    {"/guild/friendly/request", Challenge},
    {"/guild/friendly/cancel", CancelChallenge},
    {"/guild/friendly/accept", AcceptChallenge},
};

}  // namespace
}  // namespace sandbox

#include "sandbox/match.h"

#include "sandbox/arena.h"
#include "sandbox/json_tools.h"
#include "sandbox/refusal.h"

#include <algorithm>
#include <climits>
#include <fmt/core.h>
#include <random>

// A match's document holds two seats, by slot. A seat has its "player", its "report" in the form that a rejoin
// takes, the flags "awaited" (by the open handshake), "left", "completed" and "won", the reported "stars", and the
// "verdict" that the peer's earlier report gave it while it was still playing.

namespace sandbox {
namespace {

constexpr int MatchesKept = 100;
constexpr int PairingSeconds = 10;
constexpr char Venue[] = "pvp_arena_merged";

const Refusal NotInMatch("ID_ERROR_REFUSED", Status::Forbidden, Silent);

int DrawSeed(const GameData& data)
{
    return data.Constant("match_seed").IntOr(static_cast<int>(std::random_device()() >> 1));
}

std::string AccountOf(const Json& seat)
{
    return seat["player"]["name"].AsString();
}

bool IsPlaying(const Json& seat)
{
    return !seat["left"].BoolOr(false) && !seat["completed"].BoolOr(false);
}

int TurnOf(const Json& output)
{
    return output["battleTurn"].AsInt();
}

int LastTurnOf(const Json& seat)
{
    return seat["report"]["last_turn_count"].IntOr(-1);
}

Json::ItemList OutputsBefore(int turn, const Json& seat)
{
    Json::ItemList outputs = seat["report"]["turns"].Items();
    std::erase_if(outputs, [turn](const Json& output) { return TurnOf(output) >= turn; });
    return outputs;
}

}  // namespace

Match::Match(Call& call, Json& document, size_t slot)
    : _call(call)
    , _document(document)
    , _slot(slot)
{
}

Json& Match::Create(Call& call, Kind kind)
{
    call.Documents().Trim("match", MatchesKept);
    const std::string id = fmt::format("match_{}", call.Documents().NextNumber("match"));
    return call.Documents().Edit("match", id) = Json::Object({{"id", id}, {"kind", static_cast<int>(kind)},
               {"seed", DrawSeed(call.Data())}, {"made_at", call.Now()}, {"seats", Json::Array({nullptr, nullptr})}});
}

void Match::Seat(Call& call, Json& document, size_t slot, Json contestant)
{
    contestant.Set("slot", slot);
    if (const std::optional<Player> player = call.FindPlayer(contestant["name"].AsString())) {
        if (std::optional<Match> earlier = Find(call, player->Section("match").TextOr(""), player->Id()))
            earlier->Leave();
        player->Section("match") = document["id"];
    }
    document.Edit("seats").EditItems()[slot] = Json::Object({{"player", std::move(contestant)}, {"awaited", true}});
}

void Match::StartLive(Call& call, Kind kind, Json caller, Json other)
{
    Json& document = Create(call, kind);
    const size_t slot = static_cast<size_t>(document["seed"].AsInt() & 1);
    Seat(call, document, slot, std::move(caller));
    Seat(call, document, 1 - slot, std::move(other));

    const Match match(call, document, slot);
    call.Send(AccountOf(match.Mine()), "matchFound", match.FoundFor(slot));
    call.Send(AccountOf(match.Theirs()), "matchFound", match.FoundFor(1 - slot));
}

Match Match::StartSolo(Call& call, Kind kind, Json caller)
{
    Json& document = Create(call, kind);
    const int seed = document["seed"].AsInt();
    // The lowest bits of the seed pick the opponent.
    const size_t slot = static_cast<size_t>((seed >> 2) & 1);
    Seat(call, document, slot, std::move(caller));
    Seat(call, document, 1 - slot,
        (kind == Kind::Training ? Arena::Trainer : Arena::Rival)(call.Me(), call.Data(), seed));
    return {call, document, slot};
}

std::optional<Match> Match::Find(Call& call, const std::string& id, const std::string& account)
{
    Json* document = call.Documents().Find("match", id);
    for (size_t slot = 0; document && slot < (*document)["seats"].Size(); ++slot) {
        if (AccountOf((*document)["seats"][slot]) == account)
            return Match(call, *document, slot);
    }
    return std::nullopt;
}

std::optional<Match> Match::Running(Call& call)
{
    const std::optional<Match> match = Find(call, call.Me().Section("match").TextOr(""), call.Me().Id());
    return match && IsPlaying(match->Mine()) ? match : std::nullopt;
}

Match Match::Named(Call& call)
{
    const std::optional<Match> match = Find(call, call["match_id"].AsString(), call.Me().Id());
    Require(match.has_value(), NotInMatch);
    return *match;
}

Json Match::FoundFor(size_t slot) const
{
    const Json& player = _document["seats"][slot]["player"];
    return Json::Object({{"match_id", _document["id"]}, {"seed", _document["seed"]}, {"pchars", player["characters"]},
        {"playerData", player}, {"opponent", _document["seats"][1 - slot]["player"]}, {"venue", Venue},
        {"async", Is(Kind::Async) || IsTraining()}, {"isTrainer", IsTraining()}});
}

bool Match::IsShared() const
{
    return (Is(Kind::Live) || Is(Kind::Friendly)) && !_document["desynced"].BoolOr(false);
}

bool Match::IsJustPaired() const
{
    return IsShared() && Mine()["report"].IsNull() && _call.Now() < _document["made_at"].AsInt64() + PairingSeconds;
}

void Match::Record(const Json& hands)
{
    // A message repeats the whole turn in which the one before it was sent.
    const Json::ItemList& fresh = _call["output"].Items();
    const int firstTurn = fresh.empty() ? INT_MAX : TurnOf(std::ranges::min(fresh, {}, TurnOf));
    Json::ItemList outputs = OutputsBefore(firstTurn, Mine());
    outputs.insert(outputs.end(), fresh.begin(), fresh.end());

    Json& report = Mine().Edit("report");
    report.Edit("turns").EditItems() = std::move(outputs);
    report.Set("last_turn_count", _call["turn_count"].AsInt());
    report.Set("last_turn_index", _call["turn_index"].AsInt());
    report.Set("equipped_abilities", hands);
    report.Set("empowered_abilities", _call["empowered"]);
    report.Set("active_properties", _call["active_properties"]);
}

void Match::Ready()
{
    Record(_call["equipped_abilities"]);
    Mine().Edit("report").Set("actor_turn_counts", _call["actor_turn_counts"]);
    if (Mine().Remove("awaited"))
        StartWhenAllAreReady();
    else
        RepeatParting();
}

void Match::StartWhenAllAreReady()
{
    if (!IsShared() || Mine().Has("awaited") || Theirs().Has("awaited"))
        return;
    PushToBoth("startGame", Json::Object({{"seed", _document["seed"]}}));

    // A peer who fought on while the other was away is ahead of the record that the other has restored.
    const bool bothPlay = IsPlaying(Mine()) && IsPlaying(Theirs());
    if (bothPlay && (LastTurnOf(Mine()) != LastTurnOf(Theirs()) || ReportsDiffer()))
        DeclareDesync();
}

void Match::Act()
{
    Require(IsPlaying(Mine()), NotInMatch);
    Record(_call["equipped"]);
    Relay("pvpAction", Only(_call.Body(), {"action_id", "pos_index", "target", "turn_count", "turn_index"}));
    if (IsShared() && IsPlaying(Theirs()) && ReportsDiffer())
        DeclareDesync();
    else
        RepeatParting();
}

void Match::CheckConnection() const
{
    Relay("checkConnection");
    RepeatParting();
}

bool Match::ReportsDiffer() const
{
    // The turn in which a report was sent was not over yet.
    const int openTurn = std::min(LastTurnOf(Mine()), LastTurnOf(Theirs()));
    return OutputsBefore(openTurn, Mine()) != OutputsBefore(openTurn, Theirs());
}

void Match::DeclareDesync()
{
    PushToBoth("desync", {});
    _document.Set("desynced", true);
}

void Match::RepeatParting() const
{
    if (!(Is(Kind::Live) || Is(Kind::Friendly)) || !IsPlaying(Mine()))
        return;
    // A game ignores a quit once it plays the peer's lead itself. A peer whose battle has ended, and who has not
    // left, won or lost a battle that this one never saw the end of: each battle goes on to its own end against the
    // AI, and the first report holds for both.
    const char* event = _document["desynced"].BoolOr(false) ? "desync"
        : Theirs()["left"].BoolOr(false)                    ? "oppQuit"
        : Theirs()["completed"].BoolOr(false)               ? "desync"
                                                            : nullptr;
    if (event)
        _call.Send(AccountOf(Mine()), event, Json::Object({{"match_id", _document["id"]}}));
}

void Match::Relay(const std::string& event, Json payload) const
{
    payload.Set("match_id", _document["id"]);
    if (IsShared() && IsPlaying(Theirs()))
        _call.Send(AccountOf(Theirs()), event, std::move(payload));
}

void Match::PushToBoth(const std::string& event, Json payload) const
{
    payload.Set("match_id", _document["id"]);
    for (const Json& seat : _document["seats"].Items()) {
        if (IsPlaying(seat))
            _call.Send(AccountOf(seat), event, payload);
    }
}

Json Match::Rejoin()
{
    if (IsTraining() || Mine()["report"].IsNull()) {
        Leave();
        return {};
    }

    if (IsShared() && LastTurnOf(Theirs()) > LastTurnOf(Mine()))
        Mine().Set("report", Theirs()["report"]);
    if (IsShared() && IsPlaying(Theirs())) {
        Relay("oppReconnected");
        Mine().Set("awaited", true);
        Theirs().Set("awaited", true);
    } else {
        // Nobody is left to steer the other side, so the AI does.
        _document.Set("desynced", true);
    }

    Json record = Mine()["report"];
    record.Set("_id", _document["id"]);
    record.Set("seed", _document["seed"]);
    record.Set("venue", Venue);
    record.Set("async", !IsShared());
    record.Set("players", Json::Array({Mine()["player"], Theirs()["player"]}));
    return record;
}

void Match::Forfeit()
{
    if (!IsPlaying(Mine()))
        return;
    Relay("oppQuit");
    Mine().Set("left", true);
    if (Mine().Remove("awaited"))
        StartWhenAllAreReady();
}

void Match::Leave()
{
    if (!IsPlaying(Mine()))
        return;
    Forfeit();
    // No report will come. Only the caller's own record can be counted here.
    if ((Is(Kind::Live) || Is(Kind::Async)) && AccountOf(Mine()) == _call.Me().Id())
        Complete(false, 0);
}

Json Match::Complete(bool won, int stars)
{
    Require(!Mine()["completed"].BoolOr(false), NotInMatch);
    // A match between two players has one winner. Once their battles have parted, each fights the AI in the
    // other's place, and both may lose or both win: the battle that ends first decides the match for a peer who is
    // still in it. Who left before that stays a loser.
    const bool decided = Mine().Has("verdict");
    won = decided ? Mine()["verdict"].AsBool() : won && IsPlaying(Mine());
    Mine().Set("completed", true);
    Mine().Set("won", won);
    Mine().Set("stars", stars);
    if ((Is(Kind::Live) || Is(Kind::Friendly)) && IsPlaying(Theirs()))
        Theirs().Set("verdict", !won);

    const bool isRanked = Is(Kind::Live) || Is(Kind::Async);
    Json answer = isRanked ? Arena::Reward(_call, won, stars, Theirs()["player"]) : Json();
    answer.Set("match_id", _document["id"]);
    answer.Set("result", won ? 1 : 0);
    // What the peer earned in the battle that decided the match.
    if (decided)
        answer.Set("opp_stars", Theirs()["stars"]);
    return answer;
}

}  // namespace sandbox

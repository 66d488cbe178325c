// What the peer of a live match can send. The game runs a real match against a sandbox of its own, once, and each line
// of the input is one push of the match, which the sandbox sends as the server would: its first byte picks the event,
// and the rest is the payload. Unless that byte's top bit is set, an object payload gets the match's id; with its
// second bit, "turn_count" counts from the current turn. A match that has ended is replaced by a new one.

#include "app/modes/battle_mode.h"
#include "base/json.h"
#include "battle/flow/battle_manager.h"
#include "client/client_manager.h"
#include "client/services/pvp_service.h"
#include "fuzz/fuzz_support.h"
#include "platform/storage/folders.h"
#include "progression/character_manager.h"
#include "sandbox/accounts.h"
#include "tests/support/battle_test.h"
#include "tests/support/journey_test.h"

#include <filesystem>

namespace {

using base::Json;
using QEL::Client::Service::PVPService;

constexpr const char* Events[] = {PVPService::PVP_ACTION_MESSAGE, PVPService::START_GAME, PVPService::DESYNC_MESSAGE,
    PVPService::RESYNC_MESSAGE, PVPService::TARGET_CHANGED, PVPService::OPP_QUIT_MESSAGE,
    PVPService::OPP_DISCONNECTED_MESSAGE, PVPService::OPP_RECONNECTED_MESSAGE, PVPService::EMOTE_MESSAGE,
    PVPService::CHECK_CONNECTION_MESSAGE, PVPService::CONNECTION_VERIFIED_MESSAGE, PVPService::MATCH_FOUND_MESSAGE};

class Match : public JourneyTest, public BattlePlay {
public:
    void TestBody() override {}

    static Ptr<PVPService> Service() { return ClientManager::Instance()->PVPService(); }

    /// Signs in anew, and runs until the peer is to make the first move.
    void Begin()
    {
        if (_started)
            Restart();
        _started = true;
        Server().Data().SetConstant("match_seed", 2);
        StartInHub();
        Server().Run("", [this](sandbox::Call& call) {
            _opponentId = sandbox::Accounts::Create(call);
            _token = sandbox::Accounts::IssueToken(call, _opponentId, "access");
        });
        Opponent("/match/request", Json::Array({"tinman", "comp_burr", "comp_tallow"}));
        CharacterManager::Instance()->SelectCharacterById("lion");
        Service()->SendMatchRequest(
            [](Ptr<MatchFoundResponse> match, Ptr<ResponseError>) {
                BattleMode::QuickLaunch(BattleMode::CreateModeDataFromMatch(match, match->isTrainer));
            },
            List<std::string>{"lion", "comp_burr", "comp_tallow"});
        RunUntil([this] { return !RequestsTo("/match/ready").IsEmpty(); });
        Opponent("/match/ready", RequestsTo("/match/ready").back().Body);
        RunUntil([] { return Battle() && Battle()->TurnCount > 0; });
    }

    bool IsOver() const
    {
        return !Battle() || Battle()->BattleState() == BattleStates::RESULTS || Service()->MatchID().empty();
    }

    void Send(uint8_t selector, std::string_view payloadText)
    {
        Json payload = Json::TryParse(payloadText).value_or(nullptr);
        if (payload.IsObject() && !(selector & 0x80))
            payload.Set("match_id", Service()->MatchID());
        if (payload.IsObject() && (selector & 0x40) && payload["turn_count"].IsNumber() && Battle())
            payload.Set("turn_count", Battle()->TurnCount + payload["turn_count"].DoubleOr(0));
        const std::string event = Events[(selector & 0x3f) % std::size(Events)];
        OnServer([&](sandbox::Call& call) { call.Send(call.Me().Id(), event, payload); });
    }

private:
    Json Opponent(std::string path, Json body)
    {
        if (!body.IsArray())
            body.Set("match_id", Service()->MatchID());
        return Server().Serve(
            {.Path = std::move(path), .Headers = Json::Object({{"qel-token", _token}}), .Body = body});
    }

    bool _started = false;
    std::string _opponentId;
    std::string _token;
};

Match* Game = nullptr;

}  // namespace

void fuzz::SetUpFuzzing()
{
    const auto folder = std::filesystem::temp_directory_path() / ("zanth-fuzz-" + std::to_string(getpid()));
    platform::Folders::SetDataDir(folder / "data");
    Game = new Match();
    Game->Begin();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (Game->IsOver())
        Game->Begin();
    for (const std::string_view line : fuzz::Lines(fuzz::Text(data, size))) {
        if (!line.empty())
            Game->Send(static_cast<uint8_t>(line[0]), line.substr(1));
    }
    Match::RunFor(1);
    return 0;
}

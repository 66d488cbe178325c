/*
 * Runs the match service's calls through one table and checks path, body keys and, where it
 * matters, the transport each goes by. The order of the rows counts, because some calls cause
 * further requests that would disturb the rows after them.
 */
#include "client/services/pvp_service.h"
#include "progression/character_manager.h"
#include "tests/support/service_test.h"

namespace {

using PvpServiceTest = ServiceTest;
using Transport = ServiceTest::Transport;

TEST_F(PvpServiceTest, EachCallSendsItsRequest)
{
    const auto matches = [] { return Manager()->PVPService(); };
    // A team is a list of hero ids, here with the selected hero alone. The "[]" in the rows below
    // stands for a body that is such a list instead of an object with members.
    const QEL::Client::Service::PVPService::Team team = {CharacterManager::Instance()->SelectedCharacter()->ID};
    // The live request goes by the socket and so has no HTTP method to compare, while the async
    // request must go by HTTP. SendMatchRequestCancel is given an empty argument and still sends
    // "match_id".
    ExpectRequests({
        {[&] {
             matches()->SendMatchRequest(Ignore, team);
             matches()->StopWaitingForMatch();  // Its fallback would come while later calls are watched.
         },
            "", "/match/request", {"[]"}, Transport::SocketOnly},
        {[&] { matches()->SendAsyncMatchRequest(team); }, "POST", "/match/request/async", {"[]"}, Transport::HttpOnly},
        {[&] { matches()->SendTrainingMatchRequest(Ignore, team); }, "POST", "/match/request/train", {"[]"}},
        {[&] { matches()->SendMatchRequestCancel({}); }, "POST", "/match/cancel", {"match_id"}},
        {[&] { matches()->SendMatchReconnect(Ignore); }, "GET", "/match/reconnect", {"match_id"}},
        {[&] { matches()->SendEmote("wave"); }, "POST", "/match/emote", {"match_id", "id"}},
        {[&] { matches()->SendTargetChange(1); }, "POST", "/match/target", {"match_id", "target"}},
        {[&] { matches()->SendConnectionVerified(); }, "POST", "/match/connectionVerified", {"match_id"}},
        {[&] { matches()->SendMatchComplete(1, 3, Ignore); }, "POST", "/match/complete",
            {"match_id", "result", "stars", "opp_stars", "char"}},
        // Last, as its answer sends the completion.
        {[&] { matches()->SendMatchForfeit(0, Ignore); }, "POST", "/match/forfeit", {"match_id"}},
    });
}

}  // namespace

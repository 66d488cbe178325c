#pragma once

#include "base/json.h"
#include "base/list.h"

#include <functional>
#include <memory>

namespace platform {
class HttpTransfer;
}

/// What the desktop's stand-ins for the outside services share. A stand-in sends nothing off the machine: it records
/// each call, answers as the settings say, and always calls back. Main thread only.
namespace platform::StandIn {

/// What the services remember while the game runs.
struct Session {
    bool GameServicesSignedIn = false;
    bool SocialNetworkStarted = false;
    bool SocialNetworkLoggedIn = false;
    bool SupportInstalled = false;
    std::string BillingKey;
    std::string OfferWallUserId;
    std::string LoadedVideoTag;
    std::shared_ptr<HttpTransfer> AdRewardReport;
};

Session& State();

/// `call` is spelt like "Attribution.TrackEvent". Only the newest calls are kept.
void Record(std::string_view call, base::Json arguments = {});
/// The arguments of each recorded call of that name, oldest first.
List<base::Json> Calls(std::string_view call);

/// Runs the answer on a later frame, as a real service would.
void Answer(std::function<void()> answer, double afterSeconds = 0);

/// The sandbox that the game plays against, as "http://127.0.0.1:port". Empty with any other server.
std::string SandboxUrl();

/// Forgets the calls, the session and the answers that are still due, as the end of the process would.
void Reset();

}  // namespace platform::StandIn

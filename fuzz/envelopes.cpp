// The server's answers and pushes, as the client reads them. The first byte picks the envelope's type and the second
// whether it came over HTTP (the rest is the body) or over the socket (the rest is the event's arguments). What reads
// must write out as JSON that reads to the same envelope.

#include "base/json_binding.h"
#include "client/achievement_received.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_settings.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/progress/campaign.h"
#include "client/data/model/store/gift.h"
#include "client/data/model/store/inventory.h"
#include "client/requests/message_received.h"
#include "client/requests/response_deserializer.h"
#include "client/requests/response_wrapper.h"
#include "client/services/chat/chat_message.h"
#include "client/services/event_records.h"
#include "client/services/guild_records.h"
#include "client/services/product_service.h"
#include "client/services/pvp_messages.h"
#include "client/services/user_records.h"
#include "fuzz/fuzz_support.h"

namespace {

using base::Json;
using namespace QEL::Client;
using namespace QEL::Client::Service;

using Reader = void (*)(std::string_view text, bool overSocket);

template<class Envelope>
void Read(std::string_view text, bool overSocket)
{
    const base::TypeInfo& type = base::TypeOf<Envelope>();
    DecodedResponse read;
    if (!overSocket) {
        read = ResponseDeserializer::DeserializeHTTPResponse(text, type);
    } else {
        const std::optional<Json> arguments = Json::TryParse(text);
        if (!arguments)
            return;
        read = ResponseDeserializer::DeserializeSocketResponse(*arguments, type);
    }
    fuzz::Require(!read.Error != !read.Envelope, "an answer reads as an error or as an envelope");
    if (!read.Envelope)
        return;

    const Json written = base::ToJson(*read.Envelope.As<Envelope>());
    const DecodedResponse again = ResponseDeserializer::DeserializeHTTPResponse(written.Write(), type);
    fuzz::Require(again.Envelope != nullptr, "an envelope that was read reads again once written");
    fuzz::Require(base::ToJson(*again.Envelope.As<Envelope>()) == written, "an envelope survives being written");
}

template<class T>
using Answer = ResponseWrapper<T>;
template<class T>
using Push = MessageReceived<T>;

// The pushes that the client subscribes to, then the answers of the calls that it makes most.
constexpr Reader Readers[] = {
    Read<Push<Ptr<MatchFoundResponse>>>,
    Read<Push<Ptr<PVPAction>>>,
    Read<Push<Ptr<StartGameMessage>>>,
    Read<Push<Ptr<PlayerEmoteMessage>>>,
    Read<Push<Ptr<MatchMessage>>>,
    Read<Push<Ptr<DesyncMessage>>>,
    Read<Push<Ptr<TargetMessage>>>,
    Read<Push<Ptr<ChatMessage>>>,
    Read<Push<Ptr<AchievementsWrapper>>>,
    Read<BaseResponseWrapper>,
    Read<Answer<Ptr<Model::User>>>,
    Read<Answer<Ptr<Model::UserStat>>>,
    Read<Answer<Ptr<Model::Inventory>>>,
    Read<Answer<Ptr<Model::UserSettings>>>,
    Read<Answer<Ptr<StoreResponse>>>,
    Read<Answer<List<Ptr<Model::Campaign>>>>,
    Read<Answer<Ptr<MatchFoundResponse>>>,
    Read<Answer<Ptr<MatchReconnectMessage>>>,
    Read<Answer<Ptr<MatchStartResponse>>>,
    Read<Answer<Ptr<LeaderboardWrapper>>>,
    Read<Answer<Ptr<GuildSearchResponse>>>,
    Read<Answer<Ptr<Model::ClaimGiftResponse>>>,
    Read<Answer<Ptr<UserProfileResponse>>>,
    Read<Answer<List<Ptr<EventInfo>>>>,
    Read<Answer<Ptr<ConnectResponse>>>,
    Read<Answer<List<std::string>>>,
    Read<Answer<bool>>,
};

}  // namespace

void fuzz::SetUpFuzzing() {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    Readers[data[0] % std::size(Readers)](fuzz::Text(data + 2, size - 2), data[1] & 1);
    return 0;
}

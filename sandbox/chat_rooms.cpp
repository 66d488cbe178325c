/*
 * Answers chat events from sockets: strips the prefix, performs the operation and acknowledges
 * with either a result or an error. A connection must sign in before anything else, and its
 * visitor entry then holds its user and channels until Forget removes it. Histories and message
 * numbers live in the back end's store and are reached through Run with no account, while
 * subscriptions exist only in memory.
 */
#include "sandbox/chat_rooms.h"

#include "platform/digest.h"
#include "platform/storage/settings.h"
#include "sandbox/refusal.h"

#include <algorithm>

namespace sandbox {
namespace {

const std::string EventPrefix = "hosted-chat/";
constexpr std::string_view HistoryKind = "chat_room";
// Counted for each channel by itself.
constexpr size_t MessagesKept = 100;
constexpr size_t LargestMessageBytes = 4096;

}  // namespace

ChatRooms::ChatRooms(platform::SocketIoServer& sockets, BackEnd& backEnd)
    : _sockets(sockets)
    , _backEnd(backEnd)
{
}

bool ChatRooms::Serve(const platform::SocketIoServer::Event& event)
{
    // What follows the prefix is the operation: "hosted-chat/publish" performs "publish".
    if (!event.Name.starts_with(EventPrefix))
        return false;
    Json answer;
    try {
        // The error comes first in the acknowledgement: a success is [null, result], a failure is
        // [error] alone.
        answer = Json::Array(
            {nullptr, Perform(event.Connection, event.Name.substr(EventPrefix.size()), event.Arguments[0])});
    } catch (const Refusal& refusal) {
        answer = Json::Array({refusal.ToJson()});
    } catch (const base::JsonError&) {
        answer = Json::Array({Refusal("The request is malformed").ToJson()});
    }
    _sockets.Acknowledge(event, std::move(answer));
    return true;
}

Json ChatRooms::Perform(platform::ConnectionId connection, std::string_view operation, const Json& request)
{
    // Comes before the check for a visitor, as it is the one operation that creates one.
    if (operation == "sign-in") {
        SignIn(connection, request);
        return {};
    }
    Require(_visitors.contains(connection), {"Sign in first", Status::Unauthorized});
    Visitor& visitor = _visitors[connection];
    const std::string& channel = request["channel"].AsString();

    if (operation == "latest")
        return Latest(channel, request["count"].AsInt());
    if (operation == "subscribe")
        visitor.Channels.insert(channel);
    else if (operation == "unsubscribe")
        visitor.Channels.erase(channel);
    else if (operation == "publish")
        Publish(visitor, channel, request);
    else
        throw Refusal("No such operation", Status::NotFound);
    return {};
}

void ChatRooms::SignIn(platform::ConnectionId connection, const Json& request)
{
    const std::string& user = request["user"].AsString();
    // The signature is the hex HMAC-MD5 of the user under the application's secret, so it vouches
    // for that user only.
    Require(request["app"] == platform::Settings::GetString("hosted_chat.app_id")
            && request["signature"]
                == platform::HmacMd5Hex(platform::Settings::GetString("hosted_chat.app_secret"), user),
        {"The signature is wrong", Status::Unauthorized});
    // Signing in again on the same connection replaces the entry, and its subscriptions are gone.
    _visitors[connection] = {user, {}};
}

Json ChatRooms::Latest(const std::string& channel, int count)
{
    Json latest = Json::Array();
    _backEnd.Run("", [&](Call& call) {
        const Json::ItemList& history = call.Documents().Edit(HistoryKind, channel).Items();
        // Takes the newest messages, the oldest of them first. The count is clamped to the
        // history: with 30 messages, 50 gives all 30 and -1 gives none.
        latest.EditItems().assign(history.end() - std::clamp<int64_t>(count, 0, std::ssize(history)), history.end());
    });
    return latest;
}

void ChatRooms::Publish(const Visitor& sender, const std::string& channel, const Json& request)
{
    // Measures the whole request as written, with "data" and "nick", not only the body.
    Require(request.Write().size() <= LargestMessageBytes, {"The message is too long"});
    // "from" is the user who signed in, whatever the request says; "nick" is taken from the
    // request.
    Json message = Json::Object({{"from", sender.User}, {"nick", request["nick"].AsString()}, {"to", channel},
        {"body", request["body"].AsString()}, {"data", request["data"]},
        {"created", static_cast<int64_t>(_backEnd.Now() * 1000)}});
    _backEnd.Run("", [&](Call& call) {
        // Numbered before the message is copied into the history, so that the stored and the sent
        // one have the same id. Messages that are not kept get a number too.
        message.Set("id", call.Documents().NextNumber("chat_message"));
        // Leaves only the transaction's function; the message is still sent below.
        if (!request["persist"].BoolOr(true))
            return;
        Json& history = call.Documents().Edit(HistoryKind, channel);
        history.Add(message);
        // One message is added at a time, so removing the oldest one restores the limit.
        if (history.Size() > MessagesKept)
            history.EditItems().erase(history.EditItems().begin());
    });

    // The sender gets the message back only if it has subscribed to the channel itself.
    for (const auto& [connection, visitor] : _visitors) {
        if (visitor.Channels.contains(channel))
            _sockets.Emit(connection, EventPrefix + "message", Json::Array({message}));
    }
}

}  // namespace sandbox

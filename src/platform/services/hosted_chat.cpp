/*
 * Runs the chat client over a socket to the sandbox. Requests go out through `Ask`, and their
 * replies, like incoming messages, are queued in `_due` until `Update` runs them, so callers hear
 * back in their own frame. `Open` must come first, as it stores the user and creates the socket.
 * Each connection then signs in before `Connected` fires, which is the moment to subscribe.
 */
#include "platform/services/hosted_chat.h"

#include "platform/digest.h"
#include "platform/net/socket_io_client.h"
#include "platform/services/stand_in.h"
#include "platform/storage/settings.h"

#include <array>
#include <limits>

namespace platform::HostedChat {
namespace {

using base::Json;

// Stands before the names of outgoing requests and of the incoming "message" event alike.
const std::string EventPrefix = "hosted-chat/";
const Error NotConnected{503, "The chat service cannot be reached"};

// Missing fields become 0 or an empty text. `Translations` stays empty.
Message ReadMessage(const Json& json)
{
    Message message{.Id = json["id"].Int64Or(0),
        .From = json["from"].TextOr(""),
        .Nick = json["nick"].TextOr(""),
        .To = json["to"].TextOr(""),
        .Body = json["body"].TextOr(""),
        .Created = json["created"].Int64Or(0)};
    for (const auto& [key, value] : json["data"].Members())
        message.Data.Set(key, value.TextOr(""));
    return message;
}

/// An acknowledgement holds an error or null, and then the result.
Failure FailureOf(const std::optional<Json>& acknowledgement)
{
    // No acknowledgement means that the request was not answered. Otherwise [null, x] is a success
    // with the result x, and [{"statusCode": 403, "message": "no"}] becomes the error 403, "no".
    if (!acknowledgement)
        return NotConnected;
    const Json& error = (*acknowledgement)[0];
    if (error.IsNull())
        return {};
    return Error{error["statusCode"].IntOr(0), error["message"].TextOr("")};
}

void Ingest(const EventIngestion& ingestion, std::string_view call, Json event)
{
    event.Set("build", ingestion.BuildVer);
    event.Set("custom_01", ingestion.CustomDimension01);
    event.Set("custom_02", ingestion.CustomDimension02);
    StandIn::Record(call, std::move(event));
}

}  // namespace

void EventIngestion::TextMessageSent(
    const std::string& channelId, const std::string& text, const std::string& nick) const
{
    Ingest(*this, "HostedChat.TextMessageSent", Json::Object({{"channel", channelId}, {"text", text}, {"nick", nick}}));
}

void EventIngestion::ProductPurchased(
    const std::string& productId, float price, const std::string& currency, const std::string& receipt) const
{
    Ingest(*this, "HostedChat.ProductPurchased",
        Json::Object({{"product", productId}, {"price", price}, {"currency", currency}, {"receipt", receipt}}));
}

std::string LanguageCode(Language language)
{
    // In the order of `Language`, whose value is the index: `ChineseSimplified` is 8 and gives
    // "zh". A language added there needs its code here, or `at` throws.
    static constexpr std::array<const char*, 9> Codes{"en", "fr", "pt", "de", "ru", "es", "it", "ko", "zh"};
    return Codes.at(static_cast<size_t>(language));
}

Client::Client(std::string appId, std::string appSecret)
    : _appId(std::move(appId))
    , _appSecret(std::move(appSecret))
{
}

// `done` reports only whether there is a sandbox to talk to. That the user is signed in is told
// later by `Connected`.
void Client::Open(const std::string& userId, Language language, Services services, Done done)
{
    StandIn::Record("HostedChat.Open",
        Json::Object(
            {{"user", userId}, {"language", static_cast<int>(language)}, {"services", static_cast<int>(services)}}));
    // Kept because the sign-in happens only once the socket connects.
    _userId = userId;
    // The services are bits: `All` is 7 and contains `Chat`, 1, while `Analytics`, 2, does not.
    // Without chat, opening succeeds but makes no socket, and later requests fail with
    // `NotConnected`.
    const bool wantsChat = static_cast<int>(services) & static_cast<int>(Services::Chat);
    const std::string sandbox = StandIn::SandboxUrl();
    const Failure failure = wantsChat && sandbox.empty() ? Failure(NotConnected) : std::nullopt;
    _due.push_back(std::bind_front(done, failure));
    if (failure || !wantsChat)
        return;

    // The socket is this client's alone, so its callbacks cannot outlive `this`.
    _socket = SocketIoClient::Open(sandbox + "/socket.io/",
        {.ServerVersion = Settings::Get("server.socket_io").IntOr(2),
            .ReconnectionAttempts = std::numeric_limits<int>::max()});
    _socket->OnSignal = std::bind_front(&Client::OnSignal, this);
    _socket->OnEvent = [this](const std::string& event, const Json& arguments) {
        // Parsed on arrival but published from `Update`, in line with the replies queued around
        // it.
        if (event == EventPrefix + "message")
            _due.push_back([this, message = ReadMessage(arguments[0])] { MessagePublished(message); });
    };
}

// Completions still queued are dropped without being called. Later requests fail with
// `NotConnected` until the client is opened again.
void Client::Close(const Done& done)
{
    _socket.reset();
    _due.clear();
    done({});
}

void Client::Update()
{
    // The queue is taken out first, since a callback may add to `_due`, which would invalidate a
    // loop over it. What is added waits for the next `Update`.
    for (const auto& callback : std::exchange(_due, {}))
        Network::Deliver(callback);
}

void Client::OnSignal(SocketSignal signal)
{
    if (signal != SocketSignal::Connect)
        return;
    // The secret is not sent. It only keys the signature of the user id.
    const Json identity
        = Json::Object({{"app", _appId}, {"user", _userId}, {"signature", HmacMd5Hex(_appSecret, _userId)}});
    // After a failed sign-in `Connected` does not fire.
    Tell("sign-in", identity, [this](const Failure& failure) {
        // The sandbox's subscriptions end with their connection.
        if (!failure)
            Connected(true);
    });
}

void Client::Subscribe(const std::string& channelId, Done done)
{
    Tell("subscribe", Json::Object({{"channel", channelId}}), std::move(done));
}

void Client::Unsubscribe(const std::string& channelId, Done done)
{
    Tell("unsubscribe", Json::Object({{"channel", channelId}}), std::move(done));
}

void Client::QueryLatest(
    const std::string& channelId, int count, std::function<void(const Failure&, const List<Message>&)> done)
{
    Ask("latest", Json::Object({{"channel", channelId}, {"count", count}}),
        [done](const Failure& failure, const Json& result) {
            List<Message> messages;
            for (const Json& message : result.Items())
                messages.Add(ReadMessage(message));
            done(failure, messages);
        });
}

void Client::Publish(const std::string& channelId, const Draft& draft, Done done)
{
    Json data = Json::Object();
    for (const auto& [key, value] : draft.Data)
        data.Set(key, value);
    Tell("publish",
        Json::Object({{"channel", channelId}, {"nick", draft.Nick}, {"body", draft.Body}, {"data", data},
            {"persist", draft.Persist}}),
        std::move(done));
}

// The reply never runs inside this call. Even a failure known at once is queued, so callers meet
// the same order of events in both cases.
void Client::Ask(std::string_view operation, Json request, Reply reply)
{
    const auto acknowledge = [this, reply](const std::optional<Json>& answer) {
        _due.push_back(std::bind_front(reply, FailureOf(answer), answer ? (*answer)[1] : Json()));
    };
    // The empty answer becomes `NotConnected` in `FailureOf`, with null as the result.
    if (!_socket || !_socket->IsOpen())
        return acknowledge({});
    _socket->Emit(EventPrefix + std::string(operation), Json::Array({std::move(request)}), acknowledge);
}

// For requests whose result does not matter: only the failure is passed on.
void Client::Tell(std::string_view operation, Json request, Done done)
{
    Ask(operation, std::move(request), [done](const Failure& failure, const Json&) { done(failure); });
}

}  // namespace platform::HostedChat

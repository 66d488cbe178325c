#pragma once

#include "base/event.h"
#include "base/json.h"
#include "base/list.h"

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class SocketIoClient;
enum class SocketSignal;
}  // namespace platform

/// The service that carries the chat rooms. Its stand-in on the desktop talks to the sandbox, so the clients of one
/// sandbox hear each other. It neither translates nor filters.
namespace platform::HostedChat {

enum class Language { English, French, Portuguese, German, Russian, Spanish, Italian, Korean, ChineseSimplified };
enum class Services { Chat = 1, Analytics = 2, Moderation = 4, All = 7 };

/// The code under which a message carries its translation into the language: "en", "ko", "zh".
std::string LanguageCode(Language language);

struct Error {
    int Code = 0;
    std::string Reason;
};

/// Empty on success.
using Failure = std::optional<Error>;
using TextMap = OrderedMap<std::string, std::string>;

/// A message as the service delivers it.
struct Message {
    int64_t Id = 0;  ///< Later messages have higher ones.
    std::string From;  ///< The sender's user id.
    std::string Nick;
    std::string To;  ///< The channel's id.
    std::string Body;
    TextMap Data;
    TextMap Translations;  ///< By language code.
    int64_t Created = 0;  ///< Milliseconds since 1970.
};

/// A message to publish.
struct Draft {
    std::string Nick;
    std::string Body;
    TextMap Data;
    bool Translate = false;
    bool Filter = false;
    /// Whether it goes into the channel's history.
    bool Persist = true;
};

/// The service's analytics. Each event carries the three texts as they are at that moment.
struct EventIngestion {
    void TextMessageSent(const std::string& channelId, const std::string& text, const std::string& nick) const;
    void ProductPurchased(
        const std::string& productId, float price, const std::string& currency, const std::string& receipt) const;

    std::string BuildVer;
    std::string CustomDimension01;
    std::string CustomDimension02;
};

/// One user's connection. Completions and events run inside `Update`, and none once the client is gone.
class Client {
public:
    using Done = std::function<void(const Failure&)>;

    Client(std::string appId, std::string appSecret);
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void Open(const std::string& userId, Language language, Services services, Done done);
    /// Calls back at once, as there may be no further frame.
    void Close(const Done& done);
    /// To be called once a frame.
    void Update();

    void Subscribe(const std::string& channelId, Done done);
    void Unsubscribe(const std::string& channelId, Done done);
    /// Gives the oldest of them first.
    void QueryLatest(
        const std::string& channelId, int count, std::function<void(const Failure&, const List<Message>&)> done);
    /// Subscribers get the message, the sender among them.
    void Publish(const std::string& channelId, const Draft& draft, Done done);

    /// With true, all subscriptions were lost and messages may have been missed.
    Event<bool> Connected;
    Event<const Message&> MessagePublished;
    EventIngestion Ingestion;

private:
    using Reply = std::function<void(const Failure&, const base::Json& result)>;

    void OnSignal(SocketSignal signal);
    void Ask(std::string_view operation, base::Json request, Reply reply);
    void Tell(std::string_view operation, base::Json request, Done done);

    std::string _appId;
    std::string _appSecret;
    std::string _userId;
    std::vector<std::function<void()>> _due;
    std::shared_ptr<SocketIoClient> _socket;
};

}  // namespace platform::HostedChat

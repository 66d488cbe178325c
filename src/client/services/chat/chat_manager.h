#pragma once

#include "base/event.h"
#include "client/response_error.h"
#include "client/services/chat/chat_message.h"
#include "engine/scene/singleton.h"

/// The chat of the player's guild: keeps its messages up to date, and tells the screens through game events.
class ChatManager : public Singleton<ChatManager> {
public:
    static constexpr char NEW_MESSAGE_EVENT[] = "/chat/message-received";

    /// In the order of their arrival.
    const List<Ptr<ChatMessage>>& Messages() const { return _messages; }

    /// Makes sure of the connection to the player's present guild. `onConnect` may be empty. It also runs when the
    /// attempt fails, but never for a player without a guild.
    void Connect(std::function<void()> onConnect);
    void Disconnect();
    /// Forgets the connection without telling the server.
    void ResetChatConnection();
    void ClearMessages() { _messages.Clear(); }

    void SendChatMessage(const std::string& message, Completion<> callback);
    /// Lists the message, or updates the one with its timestamp. `increaseCounter` is for pushes: each update of the
    /// player's own request for cards stands for one card received.
    void UpdateMessage(const Ptr<ChatMessage>& message, bool increaseCounter);
    /// False for a request for a card that the game data does not know.
    static bool IsValidMessage(const Ptr<ChatMessage>& msg);

    /// The player turns out to be in the guild no longer. For the guild's screens, which tell the player.
    Event<> UserKicked;

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroyed() override;

private:
    void OnConnected(const Ptr<ConnectResponse>& response, const std::function<void()>& onConnect);
    void ListenToChatMessages();
    void StopListening();
    void Store(const Ptr<ChatMessage>& message);

    List<Ptr<ChatMessage>> _messages;
    Ptr<ConnectResponse> _connectionResponse;
    bool _isListening = false;
    bool _connecting = false;
    std::string _guildId;
};

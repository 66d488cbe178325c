#pragma once

#include "engine/scene/singleton.h"

/// The chat of the player's guild.
class ChatManager : public Singleton<ChatManager> {
public:
    /// The callback may be empty.
    void Connect(std::function<void()> callback);
    void ResetChatConnection();
};

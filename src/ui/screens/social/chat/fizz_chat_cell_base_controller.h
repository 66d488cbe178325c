#pragma once

#include "engine/scene/component.h"
#include "platform/services/hosted_chat.h"

namespace engine {
class Text;
}

namespace UI {

/// What a speech bubble says: who wrote it, the text, when, and the writer's rank in the guild's room.
/// Everything that players wrote shows exactly as typed.
class FizzChatCellBaseController : public Component {
public:
    static void Describe(base::Type<FizzChatCellBaseController>& type);

    virtual void Init(const platform::HostedChat::Message& message);
    /// The translation into the chat's language, when there is one.
    std::string GetLocalizedMessage() const;
    std::string GetTimestampText() const;
    /// "3 days ago", for a time in milliseconds since 1970.
    static std::string GetTimeStampInDeltaTextFormat(int64_t timestamp);

    Ref<engine::Text> Name;
    Ref<engine::Text> Message;
    Ref<engine::Text> Time;
    Ref<engine::Text> Status;

private:
    bool ShowsStatus() const;

    platform::HostedChat::Message _message;
};

}  // namespace UI

using UI::FizzChatCellBaseController;

#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace UI {

/// The latest few lines of a chat room, on the hub, each sender's nick in a colour of its own.
class FizzPreviewChatController : public Component {
public:
    static void Describe(base::Type<FizzPreviewChatController>& type);

    void Init(const std::string& channel);
    void FizzChannelUpdated(const std::string& channelId);
    void OnPreviewChannelUpdated(const std::string& channelId);
    void RefreshMessages();

    /// Six upper-case hexadecimal digits, drawn once for each sender and kept while the game runs.
    static std::string ColorOf(const std::string& senderId);

    /// One pair for each line, line 0 at the top.
    List<Ref<engine::Text>> NickTextList;
    List<Ref<engine::Text>> MessageTextList;
    /// Optional: an invitation that shows while the room is silent.
    Ref<SceneObject> EmptyNote;

private:
    void OnEnabled() override { Listen(true); }
    void OnDisabled() override { Listen(false); }
    void OnApplicationPause(bool paused) override { Listen(!paused && IsActiveAndEnabled()); }

    void Listen(bool on);

    std::string _channel;
};

}  // namespace UI

using UI::FizzPreviewChatController;

#pragma once

#include "ui/screens/social/guilds/chat/chat_cell_base_controller.h"

namespace UI {

/// A player asks to join; the guild's leader may let them in.
class ChatCellJoinRequestController : public ChatCellBaseController {
public:
    static void Describe(base::Type<ChatCellJoinRequestController>& type);

    void Init(const Ptr<ChatMessage>& message) override;
    void OnClickAccept();
    void OnClickReject() {}

    Ref<SceneObject> RejectButton;
    Ref<SceneObject> AcceptButton;

private:
    static bool PlayerLeads();
};

}  // namespace UI

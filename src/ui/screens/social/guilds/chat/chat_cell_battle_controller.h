#pragma once

#include "ui/screens/social/guilds/chat/chat_cell_base_controller.h"

namespace UI {

/// A member's challenge to a friendly battle: waiting, taken up, withdrawn or run out; another member may accept it.
class ChatCellBattleController : public ChatCellBaseController {
public:
    static void Describe(base::Type<ChatCellBattleController>& type);

    void Init(const Ptr<ChatMessage>& message) override;
    void AcceptBattle();

    /// The second from which an open challenge counts as run out.
    static int64_t Deadline(const ChatMessage& message);
    /// Whether an open challenge has run out by the server time `now`.
    static bool HasExpired(const ChatMessage& message, double now);

    Ref<engine::Text> TrophyCount;
    Ref<SceneObject> BattleButton;
    Ref<engine::Text> StatusText;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void Refresh();
    void ShowOwnChallenge(bool expired);
    void ShowOthersChallenge(bool expired);
    void ShowAccepted();
    void WatchDeadline();
    Routine CheckExpiry();

    RoutineHandle _expiryCheck;
};

}  // namespace UI

#pragma once

#include "ui/screens/social/guilds/chat/chat_cell_base_controller.h"

namespace UI {

class ButtonBaseController;
class CardCellWidget;
class ProgressBarWidgetController;

/// A member asks for copies of a card: how many came, how many the player could give, and the way to give one.
class ChatCellDonateController : public ChatCellBaseController {
public:
    static void Describe(base::Type<ChatCellDonateController>& type);

    void Init(const Ptr<ChatMessage>& message) override;
    void OnClickDonate();

    Ref<engine::Text> InventoryCount;
    Ref<ButtonBaseController> DonateButton;
    Ref<ProgressBarWidgetController> DonateProgressBar;
    Ref<CardCellWidget> CardWidgetController;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void Refresh();
    void OnDonated(const Ptr<ChatMessage>& answer, int levelBefore);
};

}  // namespace UI

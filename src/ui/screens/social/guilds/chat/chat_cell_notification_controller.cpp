/*
 * Shows news about a guild member, choosing the background colour and the localized text by the
 * message's type. Joining takes the positive colour, leaving and being removed the negative one.
 * Messages of other types keep what the base Init and the template gave them.
 */
#include "ui/screens/social/guilds/chat/chat_cell_notification_controller.h"

#include "base/type.h"
#include "client/data/localization/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace UI {

REGISTER_TYPE(ChatCellNotificationController);

void ChatCellNotificationController::Describe(base::Type<ChatCellNotificationController>& type)
{
    type.Base<ChatCellBaseController>()
        .Field("Background", &ChatCellNotificationController::Background)
        .Field("PositiveColor", &ChatCellNotificationController::PositiveColor)
        .Field("NegativeColor", &ChatCellNotificationController::NegativeColor);
}

void ChatCellNotificationController::Init(const Ptr<ChatMessage>& message)
{
    ChatCellBaseController::Init(message);
    // The text is tested before use, so a template without it still gets its colour.
    const auto show = [this](const Color& color, std::string_view text) {
        Background->SetColor(color);
        if (Message)
            Message->SetText(Localize(text));
    };
    switch (message->MessageType()) {
    case GuildMessageTypes::JOINED_GUILD:
        return show(PositiveColor, "ID_20_GUILDS_JOINEDGUILD");
    case GuildMessageTypes::LEFT_GUILD:
        return show(NegativeColor, "ID_20_GUILDS_LEFTGUILD");
    case GuildMessageTypes::USER_KICKED:
        show(NegativeColor, "ID_20_GUILDS_KICKEDBYGUILD");
        // The id of the removed member is found only in the payload; without one, the name stays
        // as the base Init left it.
        if (message->Payload)
            ShowName(message->Payload->TargetId);
        return;
    default:
        return;
    }
}

}  // namespace UI

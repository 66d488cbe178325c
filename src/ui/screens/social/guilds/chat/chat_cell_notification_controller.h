/*
 * Declares a chat cell whose Init picks one of two colours for its background image; the image and
 * both colours are public fields, which Describe registers by name.
 */
#pragma once

#include "engine/scene/color.h"
#include "ui/screens/social/guilds/chat/chat_cell_base_controller.h"

namespace engine {
class Image;
}

namespace UI {

/// A member joined, left or was removed.
class ChatCellNotificationController : public ChatCellBaseController {
public:
    static void Describe(base::Type<ChatCellNotificationController>& type);

    void Init(const Ptr<ChatMessage>& message) override;

    Ref<engine::Image> Background;
    Color PositiveColor;
    Color NegativeColor;
};

}  // namespace UI

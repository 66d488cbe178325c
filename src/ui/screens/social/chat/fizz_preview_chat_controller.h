#pragma once

#include "engine/scene/component.h"

namespace UI {

/// The latest few lines of a chat room, on the hub.
class FizzPreviewChatController : public Component {
public:
    void Init(const std::string& channel);
};

}  // namespace UI

using UI::FizzPreviewChatController;

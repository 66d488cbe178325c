#pragma once

#include "ui/framework/windows/window_controller.h"

namespace engine {
class ScrollArea;
}

namespace UI {

/// The rules of the chat rooms, read from the top each time it opens.
class ChatRulesController : public WindowController {
public:
    static void Describe(base::Type<ChatRulesController>& type);

    Ref<engine::ScrollArea> ScrollRect;
    Ref<SceneObject> NewText;

private:
    void OnEnabled() override;
    Routine ScrollToTop();
};

}  // namespace UI

using UI::ChatRulesController;

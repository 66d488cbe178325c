#pragma once

#include "app/modes/book_mode_config.h"
#include "engine/scene/component.h"

class SuperCamController;

namespace engine {
class Canvas;
}

namespace UI {
class BookHudBaseController;
}

/// Films the book, and lets the screen over it lay its pages on the book's canvas.
class BookModeController : public Component {
public:
    /// `onReady` runs once the screen has laid out its first page. False, and it never runs, when the scene has no
    /// canvas for the pages.
    bool Init(const Ref<UI::BookHudBaseController>& controller, const Ptr<BookModeConfig>& config,
        std::function<void()> onReady);
    void SetUpLayout(const Ref<SceneObject>& layout);

protected:
    void OnDestroyed() override;

private:
    Ref<engine::Canvas> _bookCanvas;
    Ref<SuperCamController> _superCam;
};

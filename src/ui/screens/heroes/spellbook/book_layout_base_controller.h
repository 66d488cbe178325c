#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

/// The base of whatever is laid on the book's pages. It fades them while their content changes.
class BookLayoutBaseController : public Component {
public:
    using Action = std::function<void()>;

    static void Describe(base::Type<BookLayoutBaseController>& type);

    /// Calls back while the pages are hidden, then shows them again.
    void ChangePage(Action onFadeOut);
    /// The same, but the pages stay hidden until the callback runs the action that it is given.
    void ChangePage(std::function<void(Action fadeIn)> onFadeOut);

    Ref<engine::Animator> LayoutAnim;
};

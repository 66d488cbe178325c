#pragma once

#include "engine/scene/component.h"

class BookModeController;
struct BookModeConfig;

namespace UI {

/// The base of every screen that lies over the book.
class BookHudBaseController : public Component {
public:
    void Init(const Ref<BookModeController>& controller, const Ptr<BookModeConfig>& modeConfig,
        std::function<void()> onReady);
    virtual void OnReady() {}

protected:
    /// Lays the pages into the book. The mode stays behind the loading view until `onReady` has run.
    virtual void SetUpBookLayout(std::function<void()> onReady) = 0;
    void ReturnToPreviousMode() const;

    Ref<BookModeController> _bookController;
    Ptr<BookModeConfig> _modeConfig;
};

}  // namespace UI

using UI::BookHudBaseController;

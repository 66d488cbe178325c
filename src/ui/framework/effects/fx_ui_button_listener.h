#pragma once

#include "ui/framework/effects/fx_ui_listener.h"

namespace UI {

/// A listener that answers the release of the button twice.
class FXUIButtonListener : public FXUIListener {
public:
    void OnFXEvent(FXEventType type) override;
};

}  // namespace UI

using UI::FXUIButtonListener;

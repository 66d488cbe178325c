#pragma once

#include "fx/listeners/fx_message_listener.h"

/// Tells the hub that its fly-through has reached the point where it leaves.
class FXHubListener : public FXMessageListener {
public:
    static void Describe(base::Type<FXHubListener>& type);

    List<FXEventMessageAttribute> Messages() const override { return {{"FadeToLoading", "FadeToLoading"}}; }

    void FadeToLoading() { Forward("FXFadeToLoading"); }
};

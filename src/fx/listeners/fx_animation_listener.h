#pragma once

#include "fx/listeners/fx_message_listener.h"

/// Plays a clip of its object when an effect asks for it.
class FXAnimationListener : public FXMessageListener {
public:
    static void Describe(base::Type<FXAnimationListener>& type);

    List<FXEventMessageAttribute> Messages() const override { return {{"TriggerAnimation", "TriggerAnimation"}}; }

    /// The default clip when the name is empty.
    void TriggerAnimation(std::string animClip);
};

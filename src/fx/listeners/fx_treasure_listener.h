#pragma once

#include "fx/listeners/fx_message_listener.h"

/// Tells the treasure reveal when to show its reward.
class FXTreasureListener : public FXMessageListener {
public:
    static void Describe(base::Type<FXTreasureListener>& type);

    List<FXEventMessageAttribute> Messages() const override { return {{"TreasureAnimation", "TriggerAnimation"}}; }

    void TriggerAnimation() { Forward("ShowTreasure"); }
};

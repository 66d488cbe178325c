#pragma once

#include "base/ptr.h"

struct BattleManagerEventArgs;

namespace ZANTHLogic {

class Trigger;

/// Which trigger fired, and on which battle event.
struct TriggerPayload {
    Ptr<Trigger> TriggerSource;
    Ptr<BattleManagerEventArgs> EventData;
};

}  // namespace ZANTHLogic

/// Owns triggers and is told when one fires: an ability, one of its effects, or a visual effect.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggered(const Ptr<ZANTHLogic::TriggerPayload>& payload) = 0;
};

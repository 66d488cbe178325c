#pragma once

#include "fx/listeners/fx_message_listener.h"
#include "fx/triggered/ec_action.h"

/// The effects of an arena that belong to no actor, each started by an event of the battle, by a broadcast, or at once.
class ECActionSet : public FXMessageListener {
public:
    using ECAction = ::ECAction;

    static void Describe(base::Type<ECActionSet>& type);

    /// The actions of every set that has started.
    static const List<Ptr<ECAction>>& Pool() { return ECPool; }

    List<FXEventMessageAttribute> Messages() const override { return {{"TriggerECAction", "TriggerECAction"}}; }

    /// Plays the actions with that `BroadcastID`. After the first id that matches, the set hears no other.
    void TriggerECAction(std::string id);

    List<Ptr<ECAction>> ECActions;

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static inline List<Ptr<ECAction>> ECPool;

    Routine JoinBattle();

    bool _broadcastReceived = false;
};

/*
 * Defines the terms in which an actor reports what happens to it: its state, the phase of its
 * turn, the kinds of event, the object that carries one event and the interface that receives it.
 * Which of the carrier's optional fields hold anything depends on how it was built and on the kind
 * of event. Each enum is listed a second time in its DESCRIBE_ENUM line, so the two must be
 * changed together.
 */
#pragma once

#include <string>

#include "base/enum.h"
#include "base/ref.h"

class AbilityController;
class ActorController;
class OutputData;

namespace UI {
struct CalloutInfo;
}

/// What an actor is doing.
enum class ActorStates { INTRO, IDLE, MOVING, USING_ABILITY, DYING, DEAD };
DESCRIBE_ENUM(ActorStates, INTRO, IDLE, MOVING, USING_ABILITY, DYING, DEAD);

/// The stage that an actor's turn has reached.
enum class ActionPhases {
    // The resting phase: turn steps that wait for readiness go on only from here, and a finished
    // turn returns to it.
    WAIT,
    // Entered only by an actor that carries effects, as is BUFF_CHECK at the end of the turn.
    STATUS_DAMAGE,
    REFLEX_ACTIONS,
    PLAYER_ACTIONS,
    COUNTER_ACTIONS,
    RECEIVE_COUNTER,
    READYING,
    STUN_CHECK,
    BUFF_CHECK
};
DESCRIBE_ENUM(ActionPhases, WAIT, STATUS_DAMAGE, REFLEX_ACTIONS, PLAYER_ACTIONS, COUNTER_ACTIONS, RECEIVE_COUNTER,
    READYING, STUN_CHECK, BUFF_CHECK);

/// What can happen to an actor. Game data carries the numbers, so the values that nothing raises keep their places.
enum class ActorEvents {
    DAMAGED,
    HEALED,
    KILLED,
    REMOVED,
    BLOCKED,
    CRITTED,
    ATTACK_MISSED,
    ATTACK_READYING,
    ATTACK_COMPLETED,
    TURN_READY,
    TURN_READY_STUNNED,
    TURN_COMPLETED,
    TARGETED,
    STAGGERED,
    STUNNED,
    PROPERTY_ADDED,
    PROPERTY_APPLIED,
    PROPERTY_REMOVED,
    ABILITY_QUEUED,
    ABILITY_DEQUEUED,
    ABILITY_STARTED,
    ABILITY_COMPLETED,
    ITEM_DROPPED,
    MANA_USED,
    MANA_FILLED,
    SPECIAL_USED,
    SPECIAL_FILLED,
    MOVING,
    GENERIC,
    PHASE_CHANGE,
    STATE_CHANGE,
    // This is number 31, not 0; a zero value reads as DAMAGED.
    NONE,
    ENEMY_INPUT,
    FRIENDLY_INPUT,
    TURN_READYING,
    OUTPUT_INFO,
    ABILITY_HIT,
    SHIELD_REMOVED,
    SPECIAL_MAX,
    PLAYER_TURN_READY,
    ENEMY_TURN_READY,
    RESURRECTED,
    BATTLE_READY,
    REVIVE,
    TURN_REFLEX_CHECK,
    INITIALIZED,
    CALLOUT_INFO,
    BUFF_CHECK,
    KNOCKED_BACK,
    TURN_TIMED_OUT,
    // New kinds belong after this one. One inserted before HEALED, for example, would turn HEALED
    // from 1 into 2 and move everything behind it.
    INITIATIVE_CHANGED,
};
DESCRIBE_ENUM(ActorEvents, DAMAGED, HEALED, KILLED, REMOVED, BLOCKED, CRITTED, ATTACK_MISSED, ATTACK_READYING,
    ATTACK_COMPLETED, TURN_READY, TURN_READY_STUNNED, TURN_COMPLETED, TARGETED, STAGGERED, STUNNED, PROPERTY_ADDED,
    PROPERTY_APPLIED, PROPERTY_REMOVED, ABILITY_QUEUED, ABILITY_DEQUEUED, ABILITY_STARTED, ABILITY_COMPLETED,
    ITEM_DROPPED, MANA_USED, MANA_FILLED, SPECIAL_USED, SPECIAL_FILLED, MOVING, GENERIC, PHASE_CHANGE, STATE_CHANGE,
    NONE, ENEMY_INPUT, FRIENDLY_INPUT, TURN_READYING, OUTPUT_INFO, ABILITY_HIT, SHIELD_REMOVED, SPECIAL_MAX,
    PLAYER_TURN_READY, ENEMY_TURN_READY, RESURRECTED, BATTLE_READY, REVIVE, TURN_REFLEX_CHECK, INITIALIZED,
    CALLOUT_INFO, BUFF_CHECK, KNOCKED_BACK, TURN_TIMED_OUT, INITIATIVE_CHANGED);

/// One thing that happened to an actor. Posting it fills in `Source` and `Phase`.
struct ActorEventArgs : base::Object {
    // Explicit, so that a bare event value does not silently turn into an argument object.
    explicit ActorEventArgs(ActorEvents event)
        : ActorEvent(event)
    {
    }
    ActorEventArgs(ActorEvents event, int amount)
        : ActorEvent(event)
        , IntAmount(amount)
    {
    }
    // The type of the amount picks the field: 5 goes to IntAmount and 5.0f to FloatAmount, while a
    // plain 5.0 is ambiguous and does not compile.
    ActorEventArgs(ActorEvents event, float amount)
        : ActorEvent(event)
        , FloatAmount(amount)
    {
    }
    ActorEventArgs(ActorEvents event, Ref<AbilityController> ability)
        : ActorEvent(event)
        , Ability(ability)
    {
    }

    ActorEvents ActorEvent;
    Ref<ActorController> Source;
    ActionPhases Phase = ActionPhases::WAIT;
    // Null unless the event was built with an ability or the poster sets it, so listeners have to
    // test it.
    Ref<AbilityController> Ability;
    std::string ID;
    // Zero may simply mean that the event carries no whole number.
    int IntAmount = 0;
    float FloatAmount = 0;
    // This type and OutputData are only declared here; code that looks inside them must include
    // their own headers.
    Ptr<UI::CalloutInfo> CalloutInfo;
    Ptr<OutputData> OutputInfo;
};

/// Listens to one actor; see `ActorController::RegisterActorEventHandlers`.
class IBattleActorListener {
public:
    // Virtual, so that a listener can be deleted through this interface.
    virtual ~IBattleActorListener() = default;
    virtual void OnActorEvent(const Ref<ActorController>& actor, const Ptr<ActorEventArgs>& args) = 0;
};

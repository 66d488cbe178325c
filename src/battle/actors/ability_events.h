#pragma once

#include "base/enum.h"
#include "base/list.h"
#include "base/ref.h"

class AbilityController;
class ActorController;

/// The steps of one use of an ability, and the changes of its empowerment.
enum class AbilityEvents {
    NONE,
    ACTIVATE,
    MOVE_TO_TARGET_START,
    MOVE_TO_TARGET_END,
    ACTION_START,
    ACTION_END,
    HIT,
    MOVE_TO_ORIGIN_START,
    MOVE_TO_ORIGIN_END,
    DEACTIVATE,
    ACTIVATED_EMPOWER,
    DEACTIVATED_EMPOWER,
    IDLE_START
};
DESCRIBE_ENUM(AbilityEvents, NONE, ACTIVATE, MOVE_TO_TARGET_START, MOVE_TO_TARGET_END, ACTION_START, ACTION_END, HIT,
    MOVE_TO_ORIGIN_START, MOVE_TO_ORIGIN_END, DEACTIVATE, ACTIVATED_EMPOWER, DEACTIVATED_EMPOWER, IDLE_START);

/// One thing that happened to an ability.
struct AbilityEventArgs : base::Object {
    Ref<AbilityController> Source;
    AbilityEvents EventType = AbilityEvents::NONE;
    Ptr<base::Object> Data;
    List<Ref<ActorController>> Targets;
    float HitValue = 1;
    int PrimaryID = 0;
    int SecondaryID = -1;
};

/// Listens to one ability; see `AbilityController::RegisterForEvents`.
class IAbilityListener {
public:
    virtual ~IAbilityListener() = default;
    virtual void OnAbilityEvent(const Ptr<AbilityEventArgs>& args) = 0;
};

#pragma once

#include "base/ref.h"

class ActorController;

namespace UI {

/// A window that stays open over the running battle, and must follow it.
class IBattleInfoPopup {
public:
    virtual ~IBattleInfoPopup() = default;
    /// Shows the actor's effects as they are now.
    virtual void UpdateStatus() = 0;
};

/// The window that tells of a fighter when a finger is held on it: the enemy info, or a companion's card.
class IActorInfoPopup : public IBattleInfoPopup {
public:
    virtual void Init(const Ref<ActorController>& actor) = 0;
};

}  // namespace UI

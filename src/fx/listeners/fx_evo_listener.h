#pragma once

#include "fx/listeners/fx_message_listener.h"

/// The view that shows a hero who evolves.
class IEvolutionView {
public:
    virtual ~IEvolutionView() = default;
    virtual void SwapCurrentModelWithNext() = 0;
};

/// Has the view on its object swap the hero's model at the height of the evolution's effect.
class FXEvoListener : public FXMessageListener {
public:
    static void Describe(base::Type<FXEvoListener>& type);

    List<FXEventMessageAttribute> Messages() const override { return {{"OnMoveFXEvent", "OnMoveFXEvent"}}; }

    void OnMoveFXEvent();
};

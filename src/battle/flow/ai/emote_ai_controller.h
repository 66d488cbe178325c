#pragma once

#include "engine/scene/component.h"

/// Lets the opposing lead of an asynchronous match answer what happens with emotes, as a player would.
class EmoteAIController : public Component {
public:
    void Init();
};

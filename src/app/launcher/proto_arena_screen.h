#pragma once

#include "engine/scene/component.h"

/// A mock-up of the way into a live match. It asks the server for none.
class ProtoArenaScreen : public Component {
public:
    enum class ScreenStates { STATE_CONNECTING, STATE_PREGAME, STATE_MATCHMAKING, LOAD_GAME };

    static void Open();

    void OnMatchResult();

    std::string playerName;

protected:
    void Tick() override;

private:
    ScreenStates _screenState = ScreenStates::STATE_CONNECTING;
};

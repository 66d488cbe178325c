#pragma once

#include "sandbox/server.h"

/// The game after a first start with a sandbox of its own, at the choice of its first mode. It leaves nothing behind.
class SignedInGame {
public:
    /// In seconds of game time, for whatever a benchmark waits for.
    static constexpr double Patience = 60;

    /// Throws when the game does not sign in.
    SignedInGame();
    ~SignedInGame();

private:
    std::filesystem::path _folder;
    std::optional<sandbox::Server> _server;
};

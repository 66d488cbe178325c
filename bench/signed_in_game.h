#pragma once

#include "app/modes/game_mode_manager.h"
#include "sandbox/server.h"

namespace benchmark {
class State;
}

/// The game after a first start with a sandbox of its own, at the choice of its first mode. It leaves nothing behind.
class SignedInGame {
public:
    /// In seconds of game time, for whatever a benchmark waits for.
    static constexpr double Patience = 60;

    /// Throws when the game does not sign in.
    SignedInGame();
    ~SignedInGame();

    /// Until that mode is up and no switch is running. Throws when it never comes.
    static void AwaitMode(GameModeType mode);
    /// Until the hub is up and can be played, with the popups of a first visit closed as they come.
    static void AwaitHub();

    /// Runs and draws one frame for each iteration, and reports the main thread's CPU time for the slowest frame in a
    /// hundred (`p99_ms`) and the slowest of all (`worst_ms`), and the draws. Without a window the draws are gathered
    /// and counted, but not made, so the times are the game's and the engine's share of a frame.
    static void MeasureFrames(benchmark::State& state);

private:
    std::filesystem::path _folder;
    std::optional<sandbox::Server> _server;
};

#pragma once

#include "app/launch_options.h"
#include "sandbox/server.h"
#include "tests/support/ui_test.h"

/// Plays the real game against a sandbox of its own, from the first scene on.
class JourneyTest : public UiTest {
public:
    /// It is there before the game starts, so that a test can change its tables or plan its faults.
    sandbox::Server& Server() { return _server; }

    /// Starts the game with `Options`.
    void Start();
    /// Quits and starts again. The saved data and the sandbox's accounts stay.
    void Restart();

    /// These wait, as a player does, until the object is there and nothing blocks it. `Driver::Tap` does not.
    static void Tap(std::string_view name);
    static void Type(std::string_view name, std::string_view text);

    LaunchOptions Options;

private:
    sandbox::Server _server;
};

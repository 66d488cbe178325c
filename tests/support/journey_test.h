#pragma once

#include "app/launch_options.h"
#include "app/modes/game_mode_manager.h"
#include "sandbox/server.h"
#include "tests/support/ui_test.h"

/// Plays the real game against a sandbox of its own, from the first scene on. Most journeys begin with `StartInHub()`.
class JourneyTest : public UiTest {
public:
    /// It is there before the game starts, so that a test can change its tables or plan its faults.
    sandbox::Server& Server() { return _server; }

    /// Starts the game with `Options`, and runs no frame. A game that this test started before is quit first, as by
    /// `Restart()`.
    void Start();
    /// Quits and starts again. The saved data and the sandbox's accounts stay.
    void Restart();
    /// Plays a game that has been started through splash, consent and login, until it chooses its first mode.
    static void SignIn();
    /// Starts without the tutorial, signs in and waits for the hub.
    void StartInHub();
    /// Runs until the mode is ready.
    static void WaitForMode(GameModeType mode);
    /// Waits for the window, and tells whether it is whole on screen the moment it appears, with no intro under way.
    static bool OpensWithoutIntro(std::string_view window);

    /// Acts in the sandbox as a handler would, for the player who is signed in. The client learns nothing of it.
    void OnServer(const std::function<void(sandbox::Call&)>& work);
    /// What the sandbox has heard since the last start.
    List<sandbox::Request> RequestsTo(std::string_view path) const;

    /// These wait, as a player does, until the object is there and nothing blocks it. `Driver::Tap` does not.
    static void Tap(std::string_view name);
    static void Type(std::string_view name, std::string_view text);

    LaunchOptions Options;
    /// Set it before the first start. Otherwise logins bring no rewards or letters, and their calendar is taken away.
    bool WithLoginGifts = false;
    List<sandbox::Request> Requests;

private:
    static inline bool _keepsCalendar = false;

    bool _started = false;

    sandbox::Server _server;
};

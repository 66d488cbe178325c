/*
 * Reads the command line, builds the window and, if no server was named, a local sandbox server,
 * then boots the game and runs frames until it quits. `Play` owns these objects as locals, so
 * their order of declaration decides the order of teardown. An exception that leaves `Play` is
 * printed by `main` and becomes a failing exit code.
 */
#include "app/application.h"
#include "engine/audio/audio_listener.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"
#include "platform/device/window.h"
#include "platform/services/browser.h"
#include "sandbox/server.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <fmt/format.h>
#include <thread>

namespace {

/// Runs frames at the target rate until the game quits. While the window is minimised, none run.
void RunFrames(platform::Window& window)
{
    using Clock = std::chrono::steady_clock;

    Clock::time_point nextFrame = Clock::now();
    while (!engine::IsQuitting()) {
        // Events are polled even while paused, so that input and window changes still arrive when
        // no frame runs.
        for (platform::InputEvent& event : window.PollEvents())
            Input::Post(std::move(event));
        if (!engine::IsPaused())
            engine::RunFrame();
        const Clock::duration frameLength = Clock::duration(std::chrono::seconds(1)) / engine::Time::TargetFrameRate();
        // At 60 frames a second each deadline lies about 16.7 ms after the last. If a frame takes
        // 50 ms, the deadline moves up to the present, so the loop goes on at once but does not
        // rush through the lost frames.
        nextFrame = std::max(nextFrame + frameLength, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

/// Shuts the engine down while the window and the sandbox are still there, however `Play` ends.
struct EngineScope {
    ~EngineScope() { engine::Shutdown(); }
};

void Play(LaunchOptions options)
{
    Application::Prepare(options);
    platform::Window window(platform::Window::Mode::Visible, "Zanth", options.Size);
    // Declared outside the `if`, so that the server lives until `Play` ends.
    std::optional<sandbox::Server> sandbox;
    if (options.Server.empty()) {
        options.Server = sandbox.emplace(sandbox::ServerOptions{Application::SandboxFolder()}).ConfigurationUrl();
        options.SocketIo = 2;
    }

    // Locals are destroyed in reverse order, so this has to stay below the window and the sandbox.
    const EngineScope running;
    engine::Display::ShowIn(window);
    AudioListener::SetOutput(engine::SoundDevice::OpenSpeakers());
    platform::UseSystemBrowser();
    Application::Boot(options);
    RunFrames(window);
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App commandLine("Zanth, a card game of heroes and lanterns");
    LaunchOptions options;
    options.AddTo(commandLine);
    // On a bad argument or a request for help this macro returns from `main`, before any window
    // opens.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zanth: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

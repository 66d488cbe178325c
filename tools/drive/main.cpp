/*
 * Reads the command line, then runs commands from standard input against the game and answers on
 * standard output. The game is prepared at once but boots only when `RunCommands` calls back, and
 * a built-in sandbox starts then if no server was given. The exit code tells of success only if
 * the commands went well and nothing logged an error.
 */
#include "app/application.h"
#include "base/clock.h"
#include "base/log.h"
#include "engine/scene/frame.h"
#include "platform/storage/folders.h"
#include "platform/storage/settings.h"
#include "sandbox/fault_options.h"
#include "sandbox/server.h"
#include "tools/drive/commands.h"
#include "tools/drive/kept_clock.h"
#include "tools/drive/server_control.h"

#include <CLI/CLI.hpp>
#include <atomic>
#include <fmt/format.h>
#include <iostream>

/// The driver always draws, and the graphics driver is unloaded before the leak checker runs at exit, so the
/// driver's own leaks have no module by then. The test program excuses them in the same way.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:<unknown module>\n";
}

namespace {

// The order of the locals matters: they go in reverse, so the sandbox is destroyed first and the
// clock notes its time last.
bool Drive(LaunchOptions options, const sandbox::FaultOptions& faults, bool realTime)
{
    Application::Prepare(options);
    // Read while nothing simulates it, so that it is the machine's time.
    std::optional<drive::KeptClock> clock;
    if (!realTime)
        clock.emplace(platform::Folders::Data() / "driven-clock", base::Clock::UtcNow());
    std::optional<sandbox::Server> sandbox;
    const bool allWentWell = drive::RunCommands(std::cin, std::cout, [&] {
        // The first boot fills in the address, so a later one finds it set and stays with the same
        // sandbox.
        if (options.Server.empty()) {
            options.Server = sandbox.emplace(sandbox::ServerOptions{Application::SandboxFolder()}).ConfigurationUrl();
            faults.PlanIn(sandbox->Plan());
            drive::ServerControl::Attach(&*sandbox);
            options.SocketIo = 2;
        }
        Application::Boot(options);
    });
    // The control was given the address of a local, and must let go of it before this function
    // returns.
    drive::ServerControl::Attach(nullptr);
    engine::Shutdown();
    return allWentWell;
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App commandLine("Zanth without a window, for tests and for looking");
    LaunchOptions options;
    options.AddTo(commandLine);
    bool realTime = false;
    commandLine.add_flag("--real-time", realTime, "Follow the machine's clock, as a server in another process does");
    sandbox::FaultOptions faults;
    faults.AddTo(commandLine);
    bool advanced = false;
    commandLine.add_flag("--advanced", advanced,
        "Make each account of the built-in sandbox a player who has come a long way, at its next login");
    commandLine.footer(drive::CommandHelp());
    CLI11_PARSE(commandLine, argc, argv);
    if (advanced)
        platform::Settings::Override("sandbox.advanced_players", true);

    std::atomic<int> errors = 0;
    // The comparison adds 0 or 1. The hook outlives `Drive`, so errors logged during the shutdown
    // count too.
    const base::LogHook counter([&](const base::LogEntry& entry) { errors += entry.Level >= base::LogLevel::Error; });
    try {
        const bool allWentWell = Drive(options, faults, realTime);
        if (errors > 0)
            fmt::print(stderr, "zanth-drive: errors in the game's log: {}\n", errors.load());
        return allWentWell && errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zanth-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

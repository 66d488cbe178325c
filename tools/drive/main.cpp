#include "app/application.h"
#include "base/clock.h"
#include "base/log.h"
#include "engine/scene/frame.h"
#include "platform/storage/settings.h"
#include "sandbox/server.h"
#include "tools/drive/commands.h"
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

/// The built-in sandbox's random faults.
struct FaultOptions {
    double Share = 0;
    uint32_t Seed = 1;
    std::vector<std::string> Refusals;
};

bool Drive(LaunchOptions options, const FaultOptions& faults)
{
    Application::Prepare(options);
    std::optional<sandbox::Server> sandbox;
    const bool allWentWell = drive::RunCommands(std::cin, std::cout, [&] {
        if (options.Server.empty()) {
            options.Server = sandbox.emplace(sandbox::ServerOptions{Application::SandboxFolder()}).ConfigurationUrl();
            sandbox->Plan().AtRandom(faults.Share, faults.Seed);
            for (const std::string& refusal : faults.Refusals)
                sandbox->Plan().Refuse(refusal);
            drive::ServerControl::Attach(&*sandbox);
            options.SocketIo = 2;
        }
        Application::Boot(options);
    });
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
    FaultOptions faults;
    commandLine
        .add_option("--faults", faults.Share, "The share of requests that the built-in sandbox fails, stalls or drops")
        ->check(CLI::Range(0.0, 1.0));
    commandLine.add_option("--fault-seed", faults.Seed, "Chooses which requests those are");
    commandLine.add_option("--refuse", faults.Refusals,
        "Has the built-in sandbox answer every request to a path with an error: PATH=STATUS");
    bool advanced = false;
    commandLine.add_flag("--advanced", advanced,
        "Make each account of the built-in sandbox a player who has come a long way, at its next login");
    commandLine.footer(drive::CommandHelp());
    CLI11_PARSE(commandLine, argc, argv);
    if (advanced)
        platform::Settings::Override("sandbox.advanced_players", true);

    std::atomic<int> errors = 0;
    const base::LogHook counter([&](const base::LogEntry& entry) { errors += entry.Level >= base::LogLevel::Error; });
    try {
        // From today's date, so that a data folder which `zanth` also uses sees no jump into the past.
        if (!realTime)
            base::Clock::Simulate(base::Clock::UtcNow());
        const bool allWentWell = Drive(options, faults);
        if (errors > 0)
            fmt::print(stderr, "zanth-drive: errors in the game's log: {}\n", errors.load());
        return allWentWell && errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zanth-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

/*
 * Reads the command line, starts the server and drives it from a single loop until SIGINT or
 * SIGTERM sets the stop flag. An exception on the way is printed and makes the exit code 1.
 */
#include "base/clock.h"
#include "platform/net/network.h"
#include "sandbox/fault_options.h"
#include "sandbox/server.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

namespace {

// Bounds each wait, so that the loop looks at the stop flag even when no traffic comes.
constexpr int LongestSleepMilliseconds = 50;

// The handler does nothing but set this, in a type that a signal handler may write.
volatile std::sig_atomic_t stopping = 0;

void Serve(const sandbox::ServerOptions& options, std::optional<int> matchSeed, const sandbox::FaultOptions& faults)
{
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stopping = 1; });

    sandbox::Server server(options);
    // Set before the loop serves its first request, so that it holds for every match. The optional
    // tells a seed of 0 from none.
    if (matchSeed)
        server.Data().SetConstant("match_seed", *matchSeed);
    faults.PlanIn(server.Plan());
    // The flush by std::endl lets a program that reads the output through a pipe see the address
    // at once.
    std::cout << server.ConfigurationUrl() << std::endl;
    while (!stopping) {
        platform::Network::Wait(LongestSleepMilliseconds);
        platform::Network::Service();
        base::Clock::Advance(0);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    sandbox::ServerOptions options;
    CLI::App app("A local back end for Zanth, for development and play at home. It listens on loopback only, and "
                 "prints the address of its configuration document.");
    app.add_option("--port", options.Port,
           "The port; 0 picks a free one. Without it, the one last used with the same --data-dir, or a free one "
           "when that is busy or there is none")
        ->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.DataFolder, "Where the accounts are kept. Without it, they are not saved");
    std::optional<int> matchSeed;
    app.add_option("--match-seed", matchSeed, "The seed of every match, to fight a battle again");
    sandbox::FaultOptions faults;
    faults.AddTo(app);
    // This macro returns from main by itself after a bad option or a call for help, so no server
    // is started then.
    CLI11_PARSE(app, argc, argv);

    try {
        Serve(options, matchSeed, faults);
        return 0;
    } catch (const std::exception& exception) {
        std::cerr << exception.what() << '\n';
        return 1;
    }
}

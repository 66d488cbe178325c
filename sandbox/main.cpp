#include "base/clock.h"
#include "platform/net/network.h"
#include "sandbox/server.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

namespace {

constexpr int LongestSleepMilliseconds = 50;

volatile std::sig_atomic_t stopping = 0;

/// Requests that go wrong at random, to try the game.
struct FaultOptions {
    double Share = 0;
    uint32_t Seed = 1;
    std::vector<std::string> Refusals;
};

void Serve(const sandbox::ServerOptions& options, std::optional<int> matchSeed, const FaultOptions& faults)
{
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stopping = 1; });

    sandbox::Server server(options);
    if (matchSeed)
        server.Data().SetConstant("match_seed", *matchSeed);
    server.Plan().AtRandom(faults.Share, faults.Seed);
    for (const std::string& refusal : faults.Refusals)
        server.Plan().Refuse(refusal);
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
    app.add_option("--port", options.Port, "The port; 0 picks a free one. Without it, the one used before")
        ->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.DataFolder, "Where the accounts are kept. Without it, they are not saved");
    std::optional<int> matchSeed;
    app.add_option("--match-seed", matchSeed, "The seed of every match, to fight a battle again");
    FaultOptions faults;
    app.add_option("--faults", faults.Share, "The share of requests that fail, stall or are dropped, to try the game")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--fault-seed", faults.Seed, "Chooses which requests those are");
    app.add_option(
        "--refuse", faults.Refusals, "Answers every request to a path with an error: PATH=STATUS, as often as needed");
    CLI11_PARSE(app, argc, argv);

    try {
        Serve(options, matchSeed, faults);
        return 0;
    } catch (const std::exception& exception) {
        std::cerr << exception.what() << '\n';
        return 1;
    }
}

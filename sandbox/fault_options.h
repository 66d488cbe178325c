#pragma once

#include "base/numbers.h"
#include "sandbox/faults.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

/// Requests that go wrong at random or always, to try the game: what the command lines of `zanth-sandbox` and of
/// `zanth-drive` (for its built-in sandbox) say of them.
struct FaultOptions {
    /// Declares the options to a `CLI::App`, which only the programs' main files know.
    template<class CommandLine>
    void AddTo(CommandLine& commandLine)
    {
        commandLine.add_option("--faults", Share, "The share of requests that the sandbox fails, stalls or drops")
            ->check([](const std::string& text) {
                const std::optional<double> share = base::ParseDouble(text);
                return share && *share >= 0 && *share <= 1 ? "" : "give a share from 0 to 1";
            });
        commandLine.add_option("--fault-seed", Seed, "Chooses which requests those are");
        commandLine.add_option("--refuse", Refusals,
            "Has the sandbox answer every request to a path with an error: PATH=STATUS, as often as needed");
    }

    void PlanIn(Faults& plan) const
    {
        plan.AtRandom(Share, Seed);
        for (const std::string& refusal : Refusals)
            plan.Refuse(refusal);
    }

    double Share = 0;
    uint32_t Seed = 1;
    std::vector<std::string> Refusals;
};

}  // namespace sandbox

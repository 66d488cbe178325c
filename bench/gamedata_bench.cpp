/*
 * Measures how long a game data document of about eight million bytes takes to parse, and what
 * finding a row by its id costs in time and allocations. Both benchmarks share one text, grown
 * from the starter tables on first use.
 */
#include "base/json.h"
#include "bench/allocations.h"
#include "client/data/gamedata_manager.h"
#include "client/data/tables/battle/ability_data.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

#include <benchmark/benchmark.h>

namespace {

using base::Json;

constexpr size_t DocumentSize = 8'000'000;

/// The starter tables, with their rows repeated under new ids until the text is that long.
std::string GenerateDocument()
{
    Json starter = Json::Object();
    for (const auto& file : platform::ListFiles(platform::Folders::Content() / "gamedata", ".yaml"))
        starter.Set(file.stem().string(), Json::ParseYaml(platform::ReadFile(file), file.string()));

    Json document = starter;
    // Rounds down, and the starter rows stay in as well: a starter of 3,000,000 bytes gives 2
    // copies, so about 9,000,000 bytes in all.
    const size_t copies = DocumentSize / starter.Write().size();
    for (size_t copy = 0; copy < copies; ++copy) {
        for (const auto& [name, table] : starter.Members()) {
            for (Json row : table["items"].Items()) {
                // A string id gets the copy's number, so "gem" becomes "gem0", then "gem1". Rows
                // with other ids are repeated unchanged.
                if (row["id"].IsString())
                    row.Set("id", row["id"].AsString() + std::to_string(copy));
                document.Edit(name).Edit("items").Add(std::move(row));
            }
        }
    }
    return document.Write();
}

const std::string& Document()
{
    static const std::string text = GenerateDocument();
    return text;
}

void ParseDocument(benchmark::State& state)
{
    const std::string& text = Document();
    for (auto _ : state) {
        auto tables = GamedataManager::Parse(text);
        state.PauseTiming();
        // Frees the tables while the clock is paused, so that only parsing is timed.
        tables = nullptr;
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

void FindRow(benchmark::State& state)
{
    const auto abilities = GamedataManager::Parse(Document())->Abilities;
    const std::string id = abilities->Items.back()->ID;
    const size_t beforeIndex = AllocationsSoFar();
    // The first lookup is counted by itself, which keeps anything it sets up out of the loop's
    // count.
    abilities->FindByPK(id);
    const size_t afterIndex = AllocationsSoFar();
    for (auto _ : state)
        benchmark::DoNotOptimize(abilities->FindByPK(id));
    const size_t afterLookups = AllocationsSoFar();
    state.counters["index_allocations"] = static_cast<double>(afterIndex - beforeIndex);
    // A total over all iterations, not a count for each lookup.
    state.counters["lookup_allocations"] = static_cast<double>(afterLookups - afterIndex);
}

}  // namespace

BENCHMARK(ParseDocument)->Name("gamedata/parse_8mb")->Unit(benchmark::kMillisecond);
BENCHMARK(FindRow)->Name("gamedata/find_row");

/*
 * Reads and changes the player's saved settings: checkpoints passed, volumes and the rating flag.
 */
#include "sandbox/route.h"

#include <algorithm>

namespace sandbox {
namespace {

Json PassCheckpoints(Call& call, const Json& ids)
{
    Json& settings = call.Me().Settings();
    for (const Json& id : ids.Items()) {
        // Checkpoints are only ever added, each once, so a repeated request or a list with
        // duplicates does no harm.
        if (!Holds(settings["fte"], id))
            settings.Edit("fte").Add(id.AsString());
    }
    return settings;
}

void SaveOptions(Call& call)
{
    // Just these three options are saved, each held between 0 and 1: 1.7 is stored as 1.
    for (const char* volume : {"music", "sfx", "ambience"})
        call.Me().Settings().Edit("options").Set(volume, std::clamp(call["options"].At(volume).AsFloat(), 0.f, 1.f));
}

const Route Routes[] = {
    {"/settings", [](Call& call) { return call.Me().Settings(); }},
    {"/settings/options", SaveOptions},
    {"/settings/rate-my-app", [](Call& call) { call.Me().Settings().Set("rate", true); }},
    {"/fte/checkpoint", [](Call& call) { return PassCheckpoints(call, Json::Array({call["fte_id"]})); }},
    {"/fte/batchUpdateFte", [](Call& call) { return PassCheckpoints(call, call["fte_list"]); }},
    {"/stats", [](Call& call) { call.AttachStat(); }},
};

}  // namespace
}  // namespace sandbox

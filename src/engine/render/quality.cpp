/*
 * Keeps the current level and its sample count in two variables. Choosing a level sets both, so a
 * count set by SetAntiAliasing lasts only until the next SetLevel.
 */
#include "engine/render/quality.h"

#include "engine/scene/frame.h"

namespace engine::Quality {

namespace {

struct Preset {
    std::string_view name;
    int samples;
};

constexpr std::array<Preset, 6> Presets{{
    {"Fastest", 0},
    {"Fast", 0},
    {"Simple", 0},
    {"Good", 0},
    {"Beautiful", 2},
    {"Fantastic", 4},
}};
constexpr int Highest = Presets.size() - 1;

int currentLevel = Highest;
int currentSamples = Presets[Highest].samples;

const ShutdownStep ForgetLevel{[] { SetLevel(Highest); }};

}  // namespace

std::vector<std::string> Names()
{
    std::vector<std::string> names;
    for (const Preset& preset : Presets)
        names.emplace_back(preset.name);
    return names;
}

int Level()
{
    return currentLevel;
}

void SetLevel(int level)
{
    // The lookup comes first: `at` throws for a bad index, negative ones included, before either
    // variable has changed.
    currentSamples = Presets.at(level).samples;
    currentLevel = level;
}

int AntiAliasing()
{
    return currentSamples;
}

void SetAntiAliasing(int samples)
{
    currentSamples = samples;
}

}  // namespace engine::Quality

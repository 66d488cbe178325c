#include "base/error.h"
#include "platform/storage/settings.h"
#include "tests/support/journey_test.h"
#include "tools/drive/monkey.h"

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZANTH_SANITIZED 1
#endif
#endif

/// The sanitizers make each frame about ten times slower: there the run is a third as long, to stay within the
/// test's time limit.
#ifdef ZANTH_SANITIZED
constexpr int Actions = 100;
#else
constexpr int Actions = 300;
#endif

struct Trial {
    uint32_t Seed;
    bool Advanced;
    /// The share of requests that the sandbox fails, stalls or drops.
    double Faults;
};

/// A short run of what `zanth-drive`'s "monkey" command plays for hours; docs/endurance.md has the long ones.
class CarelessPlayer : public JourneyTest, public testing::WithParamInterface<Trial> {};

TEST_P(CarelessPlayer, NeitherBreaksTheGameNorGetsStuck)
{
    const Trial trial = GetParam();
    platform::Settings::Override("sandbox.advanced_players", trial.Advanced);
    Server().Plan().AtRandom(trial.Faults, trial.Seed);
    Options.NoTutorial = trial.Advanced;
    Start();
    drive::Monkey monkey(trial.Seed);
    try {
        monkey.Play(Actions);
    } catch (const base::Error& failure) {
        Snapshot("careless_player");
        FAIL() << failure.what();
    }
    EXPECT_EQ(monkey.ActionsDone(), Actions);
}

INSTANTIATE_TEST_SUITE_P(, CarelessPlayer,
    testing::Values(Trial{1, false, 0}, Trial{3, false, 0.1}, Trial{17, true, 0}, Trial{18, true, 0}),
    [](const auto& info) {
        return fmt::format("{}{}Seed{}", info.param.Advanced ? "Advanced" : "New",
            info.param.Faults > 0 ? "WithFaults" : "", info.param.Seed);
    });

}  // namespace

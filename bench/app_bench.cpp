#include "app/application.h"
#include "app/setup.h"
#include "base/clock.h"
#include "client/client_manager.h"
#include "engine/scene/frame.h"
#include "platform/guid.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "sandbox/server.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double GameSecondsAllowed = 60;

/// A first start with its sandbox, as far as the choice of the first mode. The simulated clock skips the fixed waits.
void Start(benchmark::State& state)
{
    base::Clock::Simulate();
    for (auto _ : state) {
        const auto folder = std::filesystem::temp_directory_path() / ("zanth-" + platform::Guid::New().ToText());
        LaunchOptions options{.DataDir = folder.string(), .NoTutorial = true};
        Application::Prepare(options);
        const sandbox::Server server({Application::SandboxFolder()});
        options.Server = server.ConfigurationUrl();
        platform::Preferences::SetInt("Consent", 1);
        ClientManager::offlineConsentSessionValid = true;
        Application::Boot(options);
        if (!engine::RunUntil([] { return Setup::mainGame; }, GameSecondsAllowed))
            state.SkipWithError("The game did not sign in");

        engine::Shutdown();
        platform::Preferences::Close();
        platform::Settings::Reset();
        std::filesystem::remove_all(folder);
    }
}

BENCHMARK(Start)->Name("app/start")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

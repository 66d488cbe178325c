/*
 * Boots the whole game against a sandbox server in the same process, and gives benchmarks the
 * waits and frame measurements they share. The constructor returns once the game has signed in;
 * callers then await the hub or another mode before they measure. The waits run game frames until
 * their condition holds, and throw when `Patience` runs out.
 */
#include "bench/signed_in_game.h"
#include "bench/thread_time.h"

#include "app/application.h"
#include "app/setup.h"
#include "base/enum.h"
#include "base/error.h"
#include "client/client_manager.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/scene/frame.h"
#include "platform/guid.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "tools/drive/driver.h"
#include "ui/framework/windows/windows_manager.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>

// The random folder name keeps runs apart. The server starts between `Prepare` and `Boot`, because
// its address has to be in the options that `Boot` receives.
SignedInGame::SignedInGame()
    : _folder(std::filesystem::temp_directory_path() / ("zanth-" + platform::Guid::New().ToText()))
{
    LaunchOptions options{.DataDir = _folder.string(), .NoTutorial = true};
    Application::Prepare(options);
    options.Server = _server.emplace(sandbox::ServerOptions{Application::SandboxFolder()}).ConfigurationUrl();
    platform::Preferences::SetInt("Consent", 1);
    ClientManager::offlineConsentSessionValid = true;
    Application::Boot(options);
    if (!engine::RunUntil([] { return Setup::mainGame; }, Patience))
        throw base::Error("The game did not sign in");
}

// Takes things down in order: the engine stops while its server still runs, and the folder goes
// last, once preferences and server have let go of it.
SignedInGame::~SignedInGame()
{
    engine::Shutdown();
    platform::Preferences::Close();
    platform::Settings::Reset();
    _server.reset();
    std::filesystem::remove_all(_folder);
}

void SignedInGame::AwaitMode(GameModeType mode)
{
    const auto isReady = [mode] {
        const auto modes = GameModeManager::Instance();
        return modes && modes->CurrentModeType == mode && !modes->IsBusy();
    };
    if (!engine::RunUntil(isReady, Patience))
        throw base::Error("The game never reached " + EnumName(mode));
}

void SignedInGame::AwaitHub()
{
    AwaitMode(GameModeType::MainMode);
    // Acts as well as asks: each check closes the popups that have come up since the last one, as
    // they could cover the button.
    const auto isPlayable = [] {
        // A sweep leaves the dimmer to the next refresh, and nothing else opens or closes here.
        WindowsManager::Instance()->CloseAllWindows(UILayer::POPUP);
        WindowsManager::Instance()->RefreshDimmer();
        return drive::Driver::IsTappable("AdventureButton");
    };
    if (!engine::RunUntil(isPlayable, Patience))
        throw base::Error("The hub cannot be played");
}

void SignedInGame::MeasureFrames(benchmark::State& state)
{
    engine::Display::DrawScene();  // Builds the models and paints the art.

    std::vector<double> frames;
    // Room for every sample up front, so that the vector does not grow during the loop.
    frames.reserve(static_cast<size_t>(state.max_iterations));
    int64_t mostDraws = 0;
    const int64_t drawsBefore = engine::Graphics::DrawCallCount();
    for (auto _ : state) {
        const int64_t drawn = engine::Graphics::DrawCallCount();
        const double start = ThreadSeconds();
        engine::RunFrame();
        engine::Display::DrawScene();
        frames.push_back(ThreadSeconds() - start);
        mostDraws = std::max(mostDraws, engine::Graphics::DrawCallCount() - drawn);
    }
    // Without a frame, the index below would wrap around and the average would divide by zero.
    if (frames.empty())
        return;
    std::ranges::sort(frames);
    // Of 1800 sorted frames this picks index 1781, which leaves 18 slower ones. Below 100 frames
    // it is the last, the same as `worst_ms`.
    const size_t slowestInAHundred = frames.size() - 1 - frames.size() / 100;
    state.counters["p99_ms"] = frames[slowestInAHundred] * 1000;
    state.counters["worst_ms"] = frames.back() * 1000;
    // The average for each frame, while `most_draws` is the highest count in a single one.
    state.counters["draws"] = static_cast<double>(engine::Graphics::DrawCallCount() - drawsBefore) / frames.size();
    state.counters["most_draws"] = static_cast<double>(mostDraws);
}

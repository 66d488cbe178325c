#include "bench/signed_in_game.h"

#include "app/application.h"
#include "app/setup.h"
#include "client/client_manager.h"
#include "engine/scene/frame.h"
#include "platform/guid.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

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

SignedInGame::~SignedInGame()
{
    engine::Shutdown();
    platform::Preferences::Close();
    platform::Settings::Reset();
    _server.reset();
    std::filesystem::remove_all(_folder);
}

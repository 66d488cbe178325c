/*
 * Sets up the client's managers against a sandbox server that lives inside the test, and records
 * what that server hears. The constructor readies the sandbox and the settings before it makes the
 * managers; signing in is a separate step, on which acting on the server and pushing events
 * depend, as both need the user's id.
 */
#include "tests/support/client_test.h"

#include "app/core.h"
#include "app/device/platform_helper.h"
#include "app/setup.h"
#include "base/clock.h"
#include "client/client.h"
#include "client/data/localization/localization_manager.h"
#include "client/data/model/account/user.h"
#include "core/asset_manager.h"
#include "engine/scene/frame.h"
#include "platform/storage/settings.h"
#include "tests/support/login_gifts.h"
#include "ui/framework/loading/throbber_controller.h"
#include "ui/framework/windows/windows_manager.h"

ClientTest::ClientTest()
{
    // Hooked up before the managers exist, so even their earliest requests are recorded.
    Sandbox.OnRequest = [this](const sandbox::Request& request) { Requests.Add({request, base::Clock::Seconds()}); };
    WithholdLoginGifts(Sandbox);
    // Must precede the managers, so that they find the sandbox's address.
    platform::Settings::Override("server.configuration_url", Sandbox.ConfigurationUrl());
    CreateManagers();
}

void ClientTest::CreateManagers()
{
    Host = SceneObject::Create("ClientManager");
    Host->AddComponent<QEL::Stavik::Core>();
    PlatformHelper::Initialize();
    LocalizationManager::Instance()->Initialize();
    AssetManager::Instance()->LoadBundle("ui_bundle");
    // The bundle may take frames to load, and the windows manager is created only once it is
    // there.
    RunUntil([] { return AssetManager::Instance()->GetBundle("ui_bundle") != nullptr; });
    WindowsManager::Create();
    Setup::AddManagers(Host);
    ClientManager::welcomeDittyPlayed = true;
}

void ClientTest::SignIn()
{
    ClientManager::offlineConsentSessionValid = true;
    Manager()->Connect();
    // A ready client may still have requests under way, so both conditions must hold.
    RunUntil([] { return Manager()->IsClientReady() && Manager()->Client()->GetActiveRequestCount() == 0; });
}

void ClientTest::Restart()
{
    // The sandbox and the recorded requests are members of the test, so they outlast this.
    engine::Shutdown();
    CreateManagers();
}

void ClientTest::OnServer(const std::function<void(sandbox::Call&)>& work)
{
    Sandbox.Run(Manager()->User()->Id, work);
}

void ClientTest::Push(const std::string& event, base::Json payload)
{
    OnServer([&](sandbox::Call& call) { call.Send(call.Me().Id(), event, payload); });
    RunFrames(2);
}

std::vector<std::string> ClientTest::Throbbers()
{
    return WindowsManager::Instance()->ThrobberControl()->ThrobberDependencies().Keys();
}

List<ClientTest::Heard> ClientTest::RequestsTo(std::string_view path) const
{
    return Requests.FindAll([path](const Heard& request) { return request.Path == path; });
}

void SignedInTest::SetUp()
{
    SignIn();
    ASSERT_TRUE(Manager()->IsClientReady());
    // Drops the requests of the login, so a test counts only its own.
    Requests.Clear();
}

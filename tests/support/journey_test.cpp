/*
 * Boots the game against the fixture's sandbox and brings it to a settled mode, noting each
 * request that the sandbox hears. `Start()` only prepares and boots, so `SignIn()` and then
 * `WaitForMode()` must follow to run the frames. The sandbox belongs to the fixture and not to the
 * game, which is why its accounts and changed tables outlast a restart.
 */
#include "tests/support/journey_test.h"

#include "app/application.h"
#include "app/screens/consent_controller.h"
#include "app/setup.h"
#include "client/client_manager.h"
#include "client/data/model/account/user.h"
#include "engine/animation/animator.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas_group.h"
#include "platform/storage/preferences.h"
#include "tests/support/login_gifts.h"
#include "ui/screens/campaign/daily_login/daily_login_controller.h"

#include <utility>

void JourneyTest::Start()
{
    // A game started before is quit first, as `Restart()` does: otherwise the new one boots beside it, and the old
    // one's managers and routines keep running on the new one's data.
    if (std::exchange(_started, true)) {
        engine::Shutdown();
        platform::Preferences::Close();
    }
    // Cleared after the old game is gone, so that nothing it sends while quitting counts for the
    // new one.
    Requests.Clear();
    // Copied to a static, because `WaitForMode()` is static and cannot read the fixture's own
    // flag.
    _keepsCalendar = WithLoginGifts;
    if (!WithLoginGifts)
        WithholdLoginGifts(_server);
    _server.OnRequest = [this](const sandbox::Request& request) { Requests.Add(request); };
    Options.Server = _server.ConfigurationUrl();
    Application::Prepare(Options);
    Application::Boot(Options);
}

void JourneyTest::Restart()
{
    Start();
}

void JourneyTest::SignIn()
{
    // A player who has agreed before, as after a restart, reaches the main game without the
    // prompt. Waiting for the prompt alone would then never end well.
    RunUntil([] { return Setup::mainGame || engine::FindComponent<ConsentController>(); });
    if (Setup::mainGame)
        return;
    Tap("ConsentToggle");
    Tap("ConsentButton");
    RunUntil([] { return Setup::mainGame; });
}

void JourneyTest::StartInHub()
{
    Options.NoTutorial = true;
    Start();
    SignIn();
    WaitForMode(GameModeType::MainMode);
}

void JourneyTest::WaitForMode(GameModeType mode)
{
    RunUntil([mode] {
        const auto modes = GameModeManager::Instance();
        // The type may already match while the manager is still busy with the change, so both are
        // checked.
        return modes && modes->CurrentModeType == mode && !modes->IsBusy();
    });
    if (const auto calendar = engine::FindComponent<DailyLoginController>(); calendar && !_keepsCalendar) {
        // Ends the calendar as if its closing animation had just finished, without playing it.
        calendar->OnFinishedAnimateOut();
        RunFor(0.1);
    }
}

void JourneyTest::OnServer(const std::function<void(sandbox::Call&)>& work)
{
    // The id comes from the client, so somebody must be signed in by now.
    _server.Run(ClientManager::Instance()->User()->Id, work);
}

List<sandbox::Request> JourneyTest::RequestsTo(std::string_view path) const
{
    return Requests.FindAll([path](const sandbox::Request& request) { return request.Path == path; });
}

void JourneyTest::Tap(std::string_view name)
{
    WaitUntilTappable(name);
    Driver::Tap(name);
}

void JourneyTest::Type(std::string_view name, std::string_view text)
{
    WaitUntilTappable(name);
    Driver::Type(name, text);
}

bool JourneyTest::OpensWithoutIntro(std::string_view window)
{
    Wait(window);
    const Ref<SceneObject> object = Find(window);
    const Ref<engine::Animator> animator = object->GetComponent<engine::Animator>();
    const Ref<engine::CanvasGroup> group = object->GetComponent<engine::CanvasGroup>();
    // No frame runs between the end of the wait and these reads, so an intro that has just begun
    // still shows as another state or an alpha below 1.
    return animator && group && animator->IsInState("Shown") && group->Alpha == 1;
}

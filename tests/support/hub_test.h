#pragma once

#include "app/modes/main_mode.h"
#include "client/client_manager.h"
#include "client/services/user_service.h"
#include "sandbox/call.h"
#include "tests/support/journey_test.h"
#include "ui/framework/windows/windows_manager.h"

/// A journey that stays in the hub, with no popup in the way.
class HubTest : public JourneyTest {
protected:
    static constexpr auto AlertTitle = "UI/Windows/GenericPopupDialogue/Frame/Ribbon/Title";

    void Arrive()
    {
        StartInHub();
        ClearPopups();
    }

    static void ClearPopups()
    {
        Sweep(UILayer::POPUP);
        RunFor(0.1);
    }

    /// Closes a layer at once. Nothing else opens or closes, so the dimmer is put right here.
    static void Sweep(UILayer layer)
    {
        WindowsManager::Instance()->CloseAllWindows(layer);
        WindowsManager::Instance()->RefreshDimmer();
    }

    /// Loads the hub afresh.
    static void Reenter(const Ptr<MainMode::Config>& config = New<MainMode::Config>())
    {
        GameModeManager::Instance()->SetMode(GameModeType::MainMode, config, {}, true);
        RunFor(1);
        WaitForMode(GameModeType::MainMode);
    }

    /// Changes the player in the sandbox, and returns as soon as the client has heard of it.
    void ChangePlayer(const std::function<void(sandbox::Player&)>& change)
    {
        OnServer([&](sandbox::Call& call) { change(call.Me()); });
        const auto heard = std::make_shared<bool>(false);
        ClientManager::Instance()->UserService()->GetUserStat([heard](Ptr<ResponseError>) { *heard = true; });
        ASSERT_TRUE(RunUntil([&] { return *heard; }));
    }
};

/*
 * Draws the page that `_screenState` names, anew on each tick. The state only moves forward: a
 * ready client ends the connecting page, and a button press ends the one after it.
 */
#include "app/launcher/proto_arena_screen.h"

#include "app/launcher/debug_widgets.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "core/debug.h"
#include "core/utils.h"

REGISTER_TYPE(ProtoArenaScreen);

void ProtoArenaScreen::Open()
{
    SceneObject::Create("ProtoArenaScreen")->AddComponent<ProtoArenaScreen>();
}

void ProtoArenaScreen::OnMatchResult()
{
    QEL::Debug::Log("Got it here....");
}

void ProtoArenaScreen::Tick()
{
    QEL::Stavik::Utils::DebugFontUpdate();
    switch (_screenState) {
    case ScreenStates::STATE_CONNECTING:
        DebugGui::Label("Connecting to Server...");
        // The instance is tested first, so the page just stays while there is no client manager.
        if (ClientManager::Instance() && ClientManager::Instance()->IsClientReady())
            _screenState = ScreenStates::STATE_PREGAME;
        break;
    case ScreenStates::STATE_PREGAME:
        DebugGui::Label("Connected Users:");
        // The lower left corner: on a 1000 by 500 screen, 150 by 50 pixels starting at height 450.
        if (DebugGui::Button("Start Matchmaking!", {.Area = DebugWidgets::ScreenPart(0, 0.9f, 0.15f, 0.1f)}))
            _screenState = ScreenStates::STATE_MATCHMAKING;
        break;
    case ScreenStates::STATE_MATCHMAKING:
        DebugGui::Label("Matchmaking In Progress!");
        break;
    case ScreenStates::LOAD_GAME:
        break;
    }
}

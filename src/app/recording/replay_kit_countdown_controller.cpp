/*
 * Shows the numbers 3, 2 and 1 and then a label for the chosen type, one second each, so about
 * four seconds in all. ShowCountdown opens the window and starts CountDown as a routine on it. At
 * the end the routine closes the window, announces the changed options and, for a recording, calls
 * the ReplayManager.
 */
#include "app/recording/replay_kit_countdown_controller.h"

#include "app/recording/replay_manager.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"

void ReplayKitCountdownController::Describe(base::Type<ReplayKitCountdownController>& type)
{
    type.Base<WindowController>()
        .Field("ActionText", &ReplayKitCountdownController::ActionText)
        .Field("CountText", &ReplayKitCountdownController::CountText)
        .Field("ActionAnim", &ReplayKitCountdownController::ActionAnim)
        .Field("CountAnim", &ReplayKitCountdownController::CountAnim);
}

void ReplayKitCountdownController::ShowCountdown(RecordType type)
{
    const auto window = WindowsManager::Open<ReplayKitCountdownController>(
        ConstantsManager::CM::REPLAY_KIT_COUNTDOWN_TEMPLATE, UILayer::POPUP);
    window->StartRoutine(window->CountDown(type));
}

Routine ReplayKitCountdownController::CountDown(RecordType type)
{
    ActionAnim->Object()->SetActive(false);
    CountAnim->Object()->SetActive(true);
    // The trigger is set anew for each number, so the same animation plays three times.
    for (const char* count : {"3", "2", "1"}) {
        CountText->SetText(count);
        CountAnim->SetTrigger("Play");
        co_await RealSeconds(1);
    }

    CountAnim->Object()->SetActive(false);
    ActionAnim->Object()->SetActive(true);
    // Every type other than RECORD gets the streaming label.
    ActionText->SetText(Localize(type == RecordType::RECORD ? "ID_BUTTON_RECORDING" : "ID_BUTTON_STREAMING"));
    ActionAnim->SetTrigger("Play");
    co_await RealSeconds(1);

    Close();
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::REPLAY_KIT_OPTIONS_CHANGED);
    // A broadcast gets the countdown and the message but no start call from here. The microphone
    // choice comes from the cached options, so it is false unless they were read or saved earlier
    // in this run.
    if (type == RecordType::RECORD)
        ReplayManager::StartRecording(ReplayKitOptions::EnableMicrophone());
}

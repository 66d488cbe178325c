#include "app/device/pause_manager.h"

#include "base/type.h"
#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "ui/framework/back_key/back_button_event_manager.h"

void PauseManager::Describe(base::Type<PauseManager>& type)
{
    type.Base<Component>().Method("Pause", &PauseManager::Pause).Method("Quit", &PauseManager::Quit);
}

void PauseManager::OnStarted()
{
    canvas = GetComponent<engine::Canvas>();
}

void PauseManager::Tick()
{
    // The back key closes the newest window first; it pauses only where it has nothing else to do.
    if (!Input::WasKeyPressed(engine::Key::Escape) || BackButtonEventManager::Instance()->HasBackButton())
        return;
    canvas->SetEnabled(!canvas->IsEnabled());
    Pause();
}

void PauseManager::Pause()
{
    engine::Time::SetScale(engine::Time::Scale() == 0 ? 1 : 0);
}

void PauseManager::Quit()
{
    engine::Quit();
}

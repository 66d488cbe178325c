/*
 * Registers the component type and gives each of its methods a body that consists of `NOT_BUILT()`
 * alone, with no argument read.
 */
#include "ui/battle/enemy_ui_controller.h"

#include "base/not_built.h"
#include "base/type.h"

// Stands outside the namespace, so the type is written with its full name.
REGISTER_TYPE(UI::EnemyUIController);

namespace UI {

void EnemyUIController::Init(const Ref<ActorController>& actor)
{
    NOT_BUILT();
}

void EnemyUIController::ToggleDisplay(bool on)
{
    NOT_BUILT();
}

void EnemyUIController::ToggleBar(bool on)
{
    NOT_BUILT();
}

void EnemyUIController::ToggleGroundReticle(bool on)
{
    NOT_BUILT();
}

void EnemyUIController::MarkDirty()
{
    NOT_BUILT();
}

void EnemyUIController::ShowInfoPopup()
{
    NOT_BUILT();
}

void EnemyUIController::OnActorOutputInfo(const Ptr<OutputData>& output)
{
    NOT_BUILT();
}

void EnemyUIController::OnActorCalloutInfo(const Ptr<CalloutInfo>& callout)
{
    NOT_BUILT();
}

void EnemyUIController::OnActorCalloutInfo(const std::string& text)
{
    NOT_BUILT();
}

}  // namespace UI

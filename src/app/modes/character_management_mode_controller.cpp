/*
 * Stands between the hero screen and the 3D viewer: the screen calls this controller, which
 * forwards selection, evolution and rotation to the viewer it loaded.
 */
#include "app/modes/character_management_mode_controller.h"

#include "ui/framework/assets/ui_manager.h"
#include "ui/screens/heroes/management/character_management_controller.h"
#include "ui/screens/heroes/management/character_view_controller.h"

void CharacterManagementModeController::Init(const Ref<CharacterManagementController>& managementController,
    const Ptr<CharacterManagementModeConfig>& config, std::function<void()> onComplete)
{
    // The viewer has to exist before the screen's Init, which receives this controller and may
    // call it; the forwarding methods use the viewer without a check.
    _viewController
        = UIManager::LoadPrefab("UI/8.0_Character/CharacterViewController")->GetComponent<CharacterViewController>();
    managementController->Init(this, config, std::move(onComplete));
}

void CharacterManagementModeController::OnCharacterSelected(const Ptr<Character>& character, int evoLevel)
{
    _viewController->OnCharacterSelected(character, evoLevel);
}

void CharacterManagementModeController::OnCharacterEvolved(
    const Ptr<Character>& character, std::function<void()> onSequenceComplete)
{
    _viewController->OnCharacterEvolved(character, std::move(onSequenceComplete));
}

void CharacterManagementModeController::OnRotateModel(Vec3 value)
{
    _viewController->RotateModel(value.x);
}

void CharacterManagementModeController::OnDestroyed()
{
    // The viewer was loaded as an object of its own, so it is destroyed explicitly. It is empty if
    // Init never ran.
    if (_viewController)
        Destroy(_viewController->Object());
}

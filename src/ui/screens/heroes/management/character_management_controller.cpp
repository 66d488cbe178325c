#include "ui/screens/heroes/management/character_management_controller.h"

#include "base/not_built.h"

namespace UI {

void CharacterManagementController::Init(const Ref<CharacterManagementModeController>&,
    const Ptr<CharacterManagementModeConfig>&, std::function<void()> onComplete)
{
    NOT_BUILT();
    onComplete();
}

}  // namespace UI

#include "ui/screens/hub/gacha/new_gacha_controller.h"

#include "base/not_built.h"
#include "base/type.h"

namespace UI {

REGISTER_TYPE(NewGachaController);

void NewGachaController::Init(const Ptr<MainModeConfig>&)
{
    NOT_BUILT();
}

void NewGachaController::Hide(const Action& onHidden)
{
    NOT_BUILT();
    onHidden();
}

}  // namespace UI

#include "app/screens/consent_controller.h"

#include "base/not_built.h"

namespace UI {

void ConsentController::SetUp(std::function<void()>)
{
    NOT_BUILT();
}

}  // namespace UI

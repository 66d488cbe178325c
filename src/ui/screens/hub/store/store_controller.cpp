#include "ui/screens/hub/store/store_controller.h"

#include "base/not_built.h"
#include "base/type.h"

namespace UI {

REGISTER_TYPE(StoreController);

void StoreController::Open(StoreFilter)
{
    NOT_BUILT();
}

void StoreController::Init(StoreFilter)
{
    NOT_BUILT();
}

}  // namespace UI

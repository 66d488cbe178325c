#include "ui/screens/social/profile/user_profile_controller.h"

#include "base/not_built.h"
#include "base/type.h"

namespace UI {

REGISTER_TYPE(UserProfileController);

void UserProfileController::Describe(base::Type<UserProfileController>& type)
{
    type.Base<WindowController>();
}

void UserProfileController::Init(const Ptr<UserProfileResponse>&)
{
    NOT_BUILT();
}

}  // namespace UI

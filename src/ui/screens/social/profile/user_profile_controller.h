#pragma once

#include "client/services/user_records.h"
#include "ui/framework/windows/window_controller.h"

namespace UI {

/// A player's profile.
class UserProfileController : public WindowController {
public:
    void Init(const Ptr<UserProfileResponse>& userProfile);
};

}  // namespace UI

#include "presentation/render/render_profile_manager.h"

#include "base/not_built.h"

void RenderProfileManager::GetServerProfile(std::function<void()>)
{
    NOT_BUILT();
}

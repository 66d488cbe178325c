#include "presentation/render/render_manager.h"

#include "base/not_built.h"
#include "presentation/render/render_profile_manager.h"

Ptr<RenderProfile> RenderManager::ActiveProfile()
{
    return RenderProfileManager::Instance()->ServerProfile();
}

void RenderManager::SetupAnyCameraFromServerProfile(bool)
{
    NOT_BUILT();
}

void RenderManager::SetupSceneFromServerProfile()
{
    NOT_BUILT();
}

void RenderManager::OnCreated()
{
    NOT_BUILT();
    GetOrAddComponent<RenderProfileManager>();
}

#include "presentation/render/render_manager.h"

#include "base/not_built.h"

Ptr<RenderProfile> RenderManager::ActiveProfile()
{
    NOT_BUILT();
    return New<RenderProfile>();
}

#include "presentation/render/render_profile.h"

#include "base/not_built.h"
#include "base/type.h"

void RenderProfile::Describe(base::Type<RenderProfile>& type)
{
    NOT_BUILT();
    type.Field("enviro_detail", &RenderProfile::enviro_detail);
}

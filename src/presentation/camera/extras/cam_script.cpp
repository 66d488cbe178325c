/*
 * Draws the camera's source picture into the destination with the material applied.
 */
#include "presentation/camera/extras/cam_script.h"

#include "base/type.h"
#include "engine/render/graphics.h"

void CamScript::Describe(base::Type<CamScript>& type)
{
    // The material is a required field, because OnRenderImage uses it without a check.
    type.Base<ImageEffect>().RequiredField("mat", &CamScript::mat);
}

void CamScript::OnRenderImage(const Ptr<engine::RenderTexture>& source, const Ptr<engine::RenderTexture>& destination)
{
    engine::Graphics::Blit(source, destination, mat);
}

/*
 * Registers with RenderGlobals on start and then evaluates, which replaces the start step of the
 * base class.
 */
#include "presentation/render/lights/environment_point_light_controller.h"

#include "base/type.h"
#include "presentation/render/render_globals.h"

void EnvironmentPointLightController::Describe(base::Type<EnvironmentPointLightController>& type)
{
    type.Base<PointLightController>();
}

void EnvironmentPointLightController::Setup()
{
    // Without a RenderGlobals the flag stays clear, so a later call can still register the light.
    if (const Ref<RenderGlobals> globals = RenderGlobals::Instance(); globals && !hasBeenSetup)
        globals->SetupPointLight(Ref<EnvironmentPointLightController>(this));
}

void EnvironmentPointLightController::OnStarted()
{
    hasBeenSetup = false;
    Setup();
    Evaluate();
}

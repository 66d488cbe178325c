/*
 * Registers with RenderGlobals on creation and evaluates straight after, so the colour is worked
 * out without waiting for a tick.
 */
#include "presentation/render/lights/character_point_light_controller.h"

#include "base/type.h"
#include "presentation/render/render_globals.h"

void CharacterPointLightController::Describe(base::Type<CharacterPointLightController>& type)
{
    type.Base<PointLightController>();
}

void CharacterPointLightController::Setup()
{
    if (const Ref<RenderGlobals> globals = RenderGlobals::Instance(); globals && !hasBeenSetup)
        globals->SetupPointLight(Ref<CharacterPointLightController>(this));
}

void CharacterPointLightController::OnCreated()
{
    // Cleared first, because Setup does nothing while it is set.
    hasBeenSetup = false;
    Setup();
    Evaluate();
}

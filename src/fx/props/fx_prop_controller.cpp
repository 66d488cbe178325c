/*
 * Holds the renderers of a figure's props to their propEnable flags. Others change only the flag,
 * and Tick carries it over to the renderer.
 */
#include "fx/props/fx_prop_controller.h"

#include "base/type.h"

void FXPropController::Describe(base::Type<FXPropController>& type)
{
    type.Base<Component>().Field("propList", &FXPropController::propList);
}

void FXPropController::FXPropState::Describe(base::Type<FXPropState>& type)
{
    type.OptionalField("propTransform", &FXPropState::propTransform).Field("propEnable", &FXPropState::propEnable);
}

void FXPropController::RestorePropStates()
{
    for (FXPropState& prop : propList) {
        if (prop.propTransform && prop.RendererMain)
            prop.propEnable = true;
    }
}

void FXPropController::Tick()
{
    for (FXPropState& prop : propList) {
        if (!prop.propTransform)
            continue;
        // Looked up again on each tick until a renderer is found, then kept.
        if (!prop.RendererMain)
            prop.RendererMain = prop.propTransform->GetComponent<engine::Renderer>();
        // Written on every tick, so a renderer switched elsewhere returns to its flag's state.
        if (prop.RendererMain)
            prop.RendererMain->SetEnabled(prop.propEnable);
    }
}

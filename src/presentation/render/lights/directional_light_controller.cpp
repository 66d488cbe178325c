/*
 * Sends one light's colours and direction to the global shader values, under the property names
 * given through SetShaderPropertyNames. The public fields are read afresh at each
 * UpdateDirectionalLight, so a change to them reaches the shaders only with the next call.
 */
#include "presentation/render/lights/directional_light_controller.h"

#include "base/type.h"

namespace {

/// Dark enough to cancel every other light too.
constexpr Color Off{-100, -100, -100, -100};

}  // namespace

void DirectionalLightController::Describe(base::Type<DirectionalLightController>& type)
{
    type.Base<Component>()
        .Field("diffuseColor", &DirectionalLightController::diffuseColor)
        .Field("specularColor", &DirectionalLightController::specularColor)
        .Field("diffuseIntensity", &DirectionalLightController::diffuseIntensity)
        .Field("label", &DirectionalLightController::label);
}

void DirectionalLightController::SetShaderPropertyNames(
    engine::PropertyId direction, engine::PropertyId diffuseColor, engine::PropertyId specularColor)
{
    shaderNames = ShaderNames{direction, diffuseColor, specularColor};
}

void DirectionalLightController::UpdateDirectionalLight() const
{
    if (!shaderNames)
        return;
    engine::ShaderValues& globals = engine::ShaderGlobals();
    // The intensity scales the diffuse colour alone; the specular colour goes out as it is.
    globals.SetColor(shaderNames->diffuseColor, isTurnedOff ? Off : diffuseColor * diffuseIntensity);
    globals.SetColor(shaderNames->specularColor, isTurnedOff ? Off : specularColor);
    // Negated, so the vector points against the way the light shines. It comes from the local
    // rotation, so a turn of the parent does not count. A light that is turned off leaves the last
    // direction in place.
    if (!isTurnedOff)
        globals.SetVector(shaderNames->direction, {Object()->LocalRotation() * -engine::Axis::Forward, 0});
}

void DirectionalLightController::CopyLightValuesTo(const Ref<DirectionalLightController>& target) const
{
    // The target keeps its own label, shader names and isTurnedOff.
    target->diffuseColor = diffuseColor;
    target->specularColor = specularColor;
    target->diffuseIntensity = diffuseIntensity;
    target->Object()->SetPosition(Object()->Position());
    target->Object()->SetRotation(Object()->Rotation());
}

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
    std::string directionName, std::string diffuseColorName, std::string specularColorName)
{
    shaderProperty_direction = std::move(directionName);
    shaderProperty_diffuseColor = std::move(diffuseColorName);
    shaderProperty_specularColor = std::move(specularColorName);
    initialized = true;
}

void DirectionalLightController::UpdateDirectionalLight() const
{
    if (!initialized)
        return;
    engine::ShaderValues& globals = engine::ShaderGlobals();
    globals.SetColor(shaderProperty_diffuseColor, isTurnedOff ? Off : diffuseColor * diffuseIntensity);
    globals.SetColor(shaderProperty_specularColor, isTurnedOff ? Off : specularColor);
    if (!isTurnedOff)
        globals.SetVector(shaderProperty_direction, {Object()->LocalRotation() * -engine::Axis::Forward, 0});
}

void DirectionalLightController::CopyLightValuesTo(const Ref<DirectionalLightController>& target) const
{
    target->diffuseColor = diffuseColor;
    target->specularColor = specularColor;
    target->diffuseIntensity = diffuseIntensity;
    target->Object()->SetPosition(Object()->Position());
    target->Object()->SetRotation(Object()->Rotation());
}

#pragma once

#include "engine/render/shader_values.h"
#include "engine/scene/component.h"
#include "engine/scene/decoration.h"

/// One of the lights below a scene's `RenderGlobals`, which tells it when to send itself to the shaders.
/// It shines along its object's z axis.
class DirectionalLightController : public Component, public engine::IDecoration {
public:
    static void Describe(base::Type<DirectionalLightController>& type);

    void SetShaderPropertyNames(std::string directionName, std::string diffuseColorName, std::string specularColorName);
    /// Does nothing until the names are set.
    void UpdateDirectionalLight() const;
    /// With its place and rotation in the world.
    void CopyLightValuesTo(const Ref<DirectionalLightController>& target) const;

    Color diffuseColor;
    Color specularColor;
    float diffuseIntensity = 1;
    std::string label;
    bool isTurnedOff = false;

protected:
    void OnDestroyed() override { diffuseColor = specularColor = Color::Black; }

private:
    std::string shaderProperty_direction;
    std::string shaderProperty_diffuseColor;
    std::string shaderProperty_specularColor;
    bool initialized = false;
};

#pragma once

#include "engine/render/shader_values.h"
#include "engine/scene/component.h"
#include "engine/scene/decoration.h"

/// One of the lights below a scene's `RenderGlobals`, which tells it when to send itself to the shaders.
/// It shines along its object's z axis.
class DirectionalLightController : public Component, public engine::IDecoration {
public:
    static void Describe(base::Type<DirectionalLightController>& type);

    void SetShaderPropertyNames(
        engine::PropertyId direction, engine::PropertyId diffuseColor, engine::PropertyId specularColor);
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
    struct ShaderNames {
        engine::PropertyId direction, diffuseColor, specularColor;
    };

    /// Turned into numbers once, when they are set, since the light sends itself every frame.
    std::optional<ShaderNames> shaderNames;
};

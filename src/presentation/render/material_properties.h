#pragma once

#include "base/describe.h"
#include "engine/render/material.h"
#include "engine/scene/gradient.h"

/// The settings of a figure's material that an effect can override, under their names in the shader. In an override,
/// the flag beside each says whether it is touched, and a colour is read from its gradient as the effect plays.
class MaterialProperties : public base::Object {
public:
    static void Describe(base::Type<MaterialProperties>& type);

    /// Of one colour, and opaque; empty when the material has no such property.
    static engine::Gradient GetMaterialColorAsGradient(const engine::Material& material, engine::PropertyId name);

    /// Leaves the flags as they are. What the material lacks is 0, or white.
    void CopyFromMaterial(const engine::Material& material);
    /// Writes only what the material has, and the keywords.
    void CopyToMaterial(engine::Material& material) const;
    void CopyFromMaterialProperies(const MaterialProperties& other) { *this = other; }
    /// Blends these values toward the flagged ones of `destination`, whose colours it first sets for that time.
    /// Numbers stop at the destination; colours go past it for an amount above 1.
    void LerpTo(MaterialProperties& result, MaterialProperties& destination, float amount, float time) const;

    float _NL = 0;
    bool b_NL = false;
    float _NL2 = 0;
    bool b_NL2 = false;
    float _NormalMapIntensity = 0;
    bool b_NormalMapIntensity = false;
    float _DiffuseIntensity = 0;
    bool b_DiffuseIntensity = false;

    Color _SpecularColor;
    engine::Gradient _SpecularGradient;
    bool b_SpecularColor = false;
    float _GlossModulation = 0;
    bool b_GlossModulation = false;
    float _SpecularIntensity = 0;
    bool b_SpecularIntensity = false;

    bool FRESNEL_ON = false;
    bool bFRESNEL_ON = false;
    Color _FresnelColor;
    engine::Gradient _FresnelGradient;
    bool b_FresnelColor = false;
    float _FresnelPower = 0;
    bool b_FresnelPower = false;
    float _FresnelIntensity = 0;
    bool b_FresnelIntensity = false;

    bool REFLECTION_ON = false;
    bool bREFLECTION_ON = false;
    Color _ReflectionColor;
    engine::Gradient _ReflectionGradient;
    bool b_ReflectionColor = false;
    float _ReflectionHDR = 0;
    bool b_ReflectionHDR = false;
    float _ReflectionGloss = 0;
    bool b_ReflectionGloss = false;

    bool EMISSIVE_ON = false;
    bool bEMISSIVE_ON = false;
    Color _EmissionColor;
    engine::Gradient _EmissionGradient;
    bool b_EmissionColor = false;
    float _EmissionIntensity = 0;
    bool b_EmissionIntensity = false;

    bool TINT_ON = false;
    bool bTINT_ON = false;
    Color _Tint;
    engine::Gradient _TintGradient;
    bool b_Tint = false;
};

/*
 * Lists the overridable settings in three tables of member pointers, for numbers, colours and
 * keywords, and lets loading, copying and blending all walk those tables. A new setting therefore
 * needs its members and a row here; without the row it is neither read from content nor blended
 * nor written to a material. Normal values come in through CopyFromMaterial, LerpTo mixes an
 * override into a separate result, and CopyToMaterial writes that out.
 */
#include "presentation/render/material_properties.h"

#include "base/type.h"

using engine::Gradient;
using engine::Material;
using engine::PropertyId;

namespace {

using P = MaterialProperties;

/// One thing that can be overridden: its name in the shader and in content, and the members that hold it.
template<class T>
struct Setting {
    std::string_view name;
    T P::* value;
    std::string_view flagName;
    bool P::* flag;
    // The rows leave this out, so it is made from the name. It has to stay declared after name,
    // because members are initialised in that order.
    PropertyId id = name;
};

// The base is filled first, which is why the rows in Colors have inner braces.
struct ColorSetting : Setting<Color> {
    std::string_view gradientName;
    Gradient P::* gradient;
};

// The table is built on the first call, so no PropertyId is made from it before then. The return
// type keeps the array's length, so the loops pick up a new row by themselves.
const auto& Numbers()
{
    static const Setting<float> All[] = {
        {"_NL", &P::_NL, "b_NL", &P::b_NL},
        {"_NL2", &P::_NL2, "b_NL2", &P::b_NL2},
        {"_NormalMapIntensity", &P::_NormalMapIntensity, "b_NormalMapIntensity", &P::b_NormalMapIntensity},
        {"_DiffuseIntensity", &P::_DiffuseIntensity, "b_DiffuseIntensity", &P::b_DiffuseIntensity},
        {"_GlossModulation", &P::_GlossModulation, "b_GlossModulation", &P::b_GlossModulation},
        {"_SpecularIntensity", &P::_SpecularIntensity, "b_SpecularIntensity", &P::b_SpecularIntensity},
        {"_FresnelPower", &P::_FresnelPower, "b_FresnelPower", &P::b_FresnelPower},
        {"_FresnelIntensity", &P::_FresnelIntensity, "b_FresnelIntensity", &P::b_FresnelIntensity},
        {"_ReflectionHDR", &P::_ReflectionHDR, "b_ReflectionHDR", &P::b_ReflectionHDR},
        {"_ReflectionGloss", &P::_ReflectionGloss, "b_ReflectionGloss", &P::b_ReflectionGloss},
        {"_EmissionIntensity", &P::_EmissionIntensity, "b_EmissionIntensity", &P::b_EmissionIntensity},
    };
    return All;
}

// In an override the gradient is the source, and the plain colour only holds what LerpTo last read
// from it.
const auto& Colors()
{
    static const ColorSetting All[] = {
        {{"_SpecularColor", &P::_SpecularColor, "b_SpecularColor", &P::b_SpecularColor}, "_SpecularGradient",
            &P::_SpecularGradient},
        {{"_FresnelColor", &P::_FresnelColor, "b_FresnelColor", &P::b_FresnelColor}, "_FresnelGradient",
            &P::_FresnelGradient},
        {{"_ReflectionColor", &P::_ReflectionColor, "b_ReflectionColor", &P::b_ReflectionColor}, "_ReflectionGradient",
            &P::_ReflectionGradient},
        {{"_EmissionColor", &P::_EmissionColor, "b_EmissionColor", &P::b_EmissionColor}, "_EmissionGradient",
            &P::_EmissionGradient},
        {{"_Tint", &P::_Tint, "b_Tint", &P::b_Tint}, "_TintGradient", &P::_TintGradient},
    };
    return All;
}

// Value and flag are both needed, since an override may also switch a keyword off: the value is
// then false and the flag true.
const auto& Keywords()
{
    static const Setting<bool> All[] = {
        {"FRESNEL_ON", &P::FRESNEL_ON, "bFRESNEL_ON", &P::bFRESNEL_ON},
        {"REFLECTION_ON", &P::REFLECTION_ON, "bREFLECTION_ON", &P::bREFLECTION_ON},
        {"EMISSIVE_ON", &P::EMISSIVE_ON, "bEMISSIVE_ON", &P::bEMISSIVE_ON},
        {"TINT_ON", &P::TINT_ON, "bTINT_ON", &P::bTINT_ON},
    };
    return All;
}

}  // namespace

void MaterialProperties::Describe(base::Type<MaterialProperties>& type)
{
    for (const auto& number : Numbers())
        type.Field(number.name, number.value).Field(number.flagName, number.flag);
    for (const auto& color : Colors())
        type.Field(color.name, color.value).Field(color.gradientName, color.gradient).Field(color.flagName, color.flag);
    for (const auto& keyword : Keywords())
        type.Field(keyword.name, keyword.value).Field(keyword.flagName, keyword.flag);
}

Gradient MaterialProperties::GetMaterialColorAsGradient(const Material& material, PropertyId name)
{
    if (!material.HasProperty(name))
        return {};
    // Only the gradient loses the material's alpha; the plain colour that CopyFromMaterial stores
    // beside it keeps it.
    const Color color = material.GetColor(name).WithAlpha(1);
    // The same colour at both ends, so it does not matter at what time the gradient is read.
    return {color, color};
}

void MaterialProperties::CopyFromMaterial(const Material& material)
{
    for (const auto& number : Numbers())
        this->*number.value = material.GetFloat(number.id);
    for (const auto& color : Colors()) {
        this->*color.value = material.HasProperty(color.id) ? material.GetColor(color.id) : Color::White;
        this->*color.gradient = GetMaterialColorAsGradient(material, color.id);
    }
    for (const auto& keyword : Keywords())
        this->*keyword.value = material.IsKeywordEnabled(keyword.id);
}

void MaterialProperties::CopyToMaterial(Material& material) const
{
    for (const auto& number : Numbers()) {
        // A set copied from a material holds 0 or white for whatever that material lacks, and this
        // test keeps such fillers from being written back.
        if (material.HasProperty(number.id))
            material.SetFloat(number.id, this->*number.value);
    }
    for (const auto& color : Colors()) {
        if (material.HasProperty(color.id))
            material.SetColor(color.id, this->*color.value);
    }
    for (const auto& keyword : Keywords())
        material.SetKeyword(keyword.id, this->*keyword.value);
}

void MaterialProperties::LerpTo(
    MaterialProperties& result, MaterialProperties& destination, float amount, float time) const
{
    for (const auto& number : Numbers()) {
        // A rim is glaring long before it is at full strength, so it comes in slowly.
        const float share = number.value == &P::_FresnelIntensity ? amount * amount : amount;
        // Without its flag a number gets a share of 0 and keeps its normal value. At an amount of
        // 0.5, _FresnelIntensity on its way from 0 to 4 is at 1, where another number would be at
        // 2.
        result.*number.value
            = base::Lerp(this->*number.value, destination.*number.value, destination.*number.flag ? share : 0);
    }
    for (const auto& color : Colors()) {
        // Writes into the override itself, flagged or not, so a colour set there by hand lasts
        // only until the next blend.
        destination.*color.value = (destination.*color.gradient).Evaluate(time);
        // An amount of 1.5 takes a channel from 0.2 past its goal of 0.6, to 0.8.
        result.*color.value
            = LerpUnclamped(this->*color.value, destination.*color.value, destination.*color.flag ? amount : 0);
    }
    // A keyword cannot be half on, so it switches as soon as the amount leaves 0, while the
    // numbers and colours are still close to normal.
    for (const auto& keyword : Keywords())
        result.*keyword.value
            = destination.*keyword.flag && amount > 0 ? destination.*keyword.value : this->*keyword.value;
}

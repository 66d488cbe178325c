/*
 * When it starts, works out three vectors for each shared material, one for each output colour
 * channel, from that material's own hue in degrees, saturation and value. The work itself is
 * static and needs no component, so it can be repeated for a single material after its settings
 * change.
 */
#include "presentation/render/hue_shift_processor.h"

#include "base/log.h"
#include "base/type.h"
#include "engine/render/renderer.h"

REGISTER_TYPE(HueShiftProcessor);

void HueShiftProcessor::OnStarted()
{
    const Ref<engine::Renderer> renderer = GetComponent<engine::Renderer>();
    if (!renderer || renderer->SharedMaterials().IsEmpty()) {
        base::LogError("Could not find materials");
        return;
    }
    for (const Ptr<engine::Material>& material : renderer->SharedMaterials())
        SetHueShiftForMaterial(material);
}

// A turn about the brightness axis of the YIQ colour space.
void HueShiftProcessor::SetHueShiftForMaterial(const Ptr<engine::Material>& material)
{
    if (!material)
        return;
    constexpr Vec3 Brightness{0.299f, 0.587f, 0.114f};
    const float hue = material->GetFloat("_Hue") * base::DegreesToRadians;
    const float value = material->GetFloat("_Value");
    const float chroma = value * material->GetFloat("_Saturation");
    const auto row = [&](Vec3 along, Vec3 across) {
        // With hue 0, saturation 1 and value 1 the red row is (0.299 + 0.701, 0.587 - 0.587, 0.114
        // - 0.114), which is (1, 0, 0) and changes nothing. Saturation 0 leaves only the
        // brightness weights, the same in each row, so the result is grey.
        return Vec4(Brightness * value + (along * std::cos(hue) + across * std::sin(hue)) * chroma, 0);
    };

    material->SetVector("_HueShiftRed", row({0.701f, -0.587f, -0.114f}, {0.168f, 0.330f, -0.497f}));
    material->SetVector("_HueShiftGreen", row({-0.299f, 0.413f, -0.114f}, {-0.328f, 0.035f, 0.292f}));
    material->SetVector("_HueShiftBlue", row({-0.300f, -0.588f, 0.886f}, {1.250f, -1.050f, -0.203f}));
}

/*
 * Keeps the scene's lights and hands them to the shaders in each frame. Directional lights are
 * fixed roles, found or made once, and the game mode picks which pair of character lights is sent.
 * Point lights come and go through two registries of limited size, one for the environment and one
 * for characters. For sending, the two are read as one row of places, environment first, and cut
 * into sets of four that are packed into matrices and vectors.
 */
#include "app/modes/battle_mode_data.h"
#include "app/modes/game_mode_manager.h"
#include "engine/render/shader_values.h"
#include "presentation/render/lights/character_point_light_controller.h"
#include "presentation/render/lights/directional_light_controller.h"
#include "presentation/render/lights/environment_point_light_controller.h"
#include "presentation/render/render_globals.h"

#include <glm/gtc/matrix_access.hpp>

using engine::PropertyId;
using LightBucket = PointLightController::LightBucket;

namespace {

// There are 3 + 5 = 8 lights in 8 / 4 = 2 sets, so 4 in each. The total has to stay a multiple of
// four: 9 lights would still make 2 sets of 4, and the ninth would never be sent.
constexpr int LightsInASet = RenderGlobals::kMaxNumPointLights / RenderGlobals::kNumPointLightDataSets;

/// Four point lights as the shaders take them, one a row.
struct PointLightSet {
    // `glm::row` with a value returns a changed copy, hence the assignments. An empty slot is put
    // out by its black colour, and the rest of its values are not filled in.
    void Put(int slot, const Ref<PointLightController>& light)
    {
        PointLightColors = glm::row(PointLightColors, slot, (light ? light->currentColor : Color::Black).ToVec4());
        if (!light)
            return;
        PointLightPositions = glm::row(PointLightPositions, slot, Vec4(light->Object()->Position(), 0));
        PointLightIntensities[slot] = light->currentIntensity;
        // Sent as a reciprocal, so a multiplier of 4 arrives as 0.25. The multiplier must not be
        // 0.
        PointLightMultipliers[slot] = 1 / light->multiplier;
    }

    void SendAs(int set) const
    {
        struct Names {
            PropertyId positions, colors, intensities, multipliers;
        };
        // The names are resolved once and then reused. Another set of lights needs another row
        // here.
        static const std::array<Names, RenderGlobals::kNumPointLightDataSets> SetNames{{
            {"_PointLightPositions0", "_PointLightColors0", "_PointLightIntensities0", "_PointLightMultipliers0"},
            {"_PointLightPositions1", "_PointLightColors1", "_PointLightIntensities1", "_PointLightMultipliers1"},
        }};

        const Names& names = SetNames.at(set);
        engine::ShaderValues& globals = engine::ShaderGlobals();
        globals.SetMatrix(names.positions, PointLightPositions);
        globals.SetMatrix(names.colors, PointLightColors);
        globals.SetVector(names.intensities, PointLightIntensities);
        globals.SetVector(names.multipliers, PointLightMultipliers);
    }

    // Starts from zeros and not from the identity matrix, so the row of an empty slot holds no
    // stray ones.
    engine::Mat4 PointLightPositions{0};
    engine::Mat4 PointLightColors{0};
    Vec4 PointLightIntensities;
    Vec4 PointLightMultipliers;
};

// A light that is already registered keeps its place. In a full registry the first one makes room:
// with room for three, A, B, C and then D leaves B, C, D. The light that is dropped loses its
// bucket, so that it no longer counts itself as registered.
void Register(
    const Ref<PointLightController>& light, List<Ref<PointLightController>>& registry, int room, LightBucket bucket)
{
    if (registry.Contains(light))
        return;
    if (registry.Count() >= room) {
        if (const Ref<PointLightController> oldest = registry.TakeAt(0))
            oldest->lightBucket = LightBucket::NONE;
    }
    registry.Add(light);
    light->lightBucket = bucket;
    light->hasBeenSetup = true;
}

}  // namespace

// The PVP lights share the shader names of the normal pair, so just one of the two pairs may be
// sent in a frame. They come last because a PVP light that had to be made copies its normal
// counterpart, which must exist by then. One that the scene supplies keeps its own values.
void RenderGlobals::SetUpDirectionalLights()
{
    SetUpLight(EnvironmentDirectionalLight, "Environment Light", "_EnvironmentLight");
    SetUpLight(CharacterDirectionalLight1, "Character Light 1", "_CharacterLight1");
    SetUpLight(CharacterDirectionalLight2, "Character Light 2", "_CharacterLight2");
    SetUpLight(ParticleDirectionalLight, "Particle Light", "_ParticleLight");
    SetUpLight(WindDirectionalLight, "Wind Direction", "_Wind");
    SetUpLight(UIDirectionalLight, "UI Light", "_UILight");
    SetUpLight(ShadowDirectionalLight, "Shadow Light", "_ShadowLight");
    if (SetUpLight(PVP_CharacterDirectionalLight1, "PVP Character Light 1", "_CharacterLight1"))
        CharacterDirectionalLight1->CopyLightValuesTo(PVP_CharacterDirectionalLight1);
    if (SetUpLight(PVP_CharacterDirectionalLight2, "PVP Character Light 2", "_CharacterLight2"))
        CharacterDirectionalLight2->CopyLightValuesTo(PVP_CharacterDirectionalLight2);
}

bool RenderGlobals::SetUpLight(
    Ref<DirectionalLightController>& light, const std::string& childName, const std::string& prefix)
{
    // A child of that name takes precedence over a light that is already assigned. If the child
    // has no controller, the reference becomes empty and a new light is made below.
    if (const Ref<SceneObject> child = Object()->FindChild(childName))
        light = child->GetComponent<DirectionalLightController>();
    const bool isMissing = !light;
    if (isMissing) {
        light = SceneObject::Create(childName, Object())->AddComponent<DirectionalLightController>();
        light->Object()->SetPosition({});
        light->label = childName;
    }
    // Found lights need this as much as new ones. The prefix `_UILight`, for example, gives
    // `_UILightDirection`, `_UILightDiffuseColor` and `_UILightSpecularColor`.
    light->SetShaderPropertyNames(prefix + "Direction", prefix + "DiffuseColor", prefix + "SpecularColor");
    return isMissing;
}

// Waits until there is mode data and then decides once; later changes of mode do not alter the
// choice. A mode that is not a battle counts as normal, and any fight type but `TYPE_NORMAL` as
// PVP.
void RenderGlobals::DecideGameMode()
{
    const Ref<GameModeManager> modes = GameModeManager::Instance();
    if (gameModeType != RG_GameModeType::UNINITIALIZED || !modes || !modes->CurrentModeData)
        return;
    const Ptr<BattleModeData> battle = modes->CurrentModeData.As<BattleModeData>();
    gameModeType
        = battle && battle->FightType != FightType::TYPE_NORMAL ? RG_GameModeType::PVP : RG_GameModeType::NORMAL;
}

// Until the mode is decided, the normal pair is used. The references are not tested, so
// `SetUpDirectionalLights` has to have filled them.
void RenderGlobals::SendDirectionalLights() const
{
    const bool isPVP = gameModeType == RG_GameModeType::PVP;
    for (const Ref<DirectionalLightController>& light :
        {isPVP ? PVP_CharacterDirectionalLight1 : CharacterDirectionalLight1,
            isPVP ? PVP_CharacterDirectionalLight2 : CharacterDirectionalLight2}) {
        // Set before the update so that the switch shows in the same frame. The other directional
        // lights ignore it.
        light->isTurnedOff = turnOffCharacterLights;
        light->UpdateDirectionalLight();
    }
    for (const Ref<DirectionalLightController>& light : {EnvironmentDirectionalLight, ParticleDirectionalLight,
             WindDirectionalLight, UIDirectionalLight, ShadowDirectionalLight})
        light->UpdateDirectionalLight();
}

void RenderGlobals::SetupPointLight(const Ref<EnvironmentPointLightController>& light)
{
    Register(light, EnvironmentPointLights, kNumEnvironmentPointLights, LightBucket::ENVIRONMENT);
}

void RenderGlobals::SetupPointLight(const Ref<CharacterPointLightController>& light)
{
    Register(light, CharacterPointLights, kNumCharacterPointLights, LightBucket::CHARACTER);
}

// The search stops at the first registry that held the light, as a light is registered in one of
// them at most. A light found in neither keeps its bucket.
void RenderGlobals::RemovePointLight(const Ref<PointLightController>& light)
{
    if (EnvironmentPointLights.Remove(light) || CharacterPointLights.Remove(light))
        light->lightBucket = LightBucket::NONE;
}

// Goes through the same registration as single lights, so the limits hold here too: of more lights
// than there is room for, those found last remain.
void RenderGlobals::GatherPointLightsInScene()
{
    for (const auto& light : engine::FindComponents<EnvironmentPointLightController>())
        SetupPointLight(light);
    for (const auto& light : engine::FindComponents<CharacterPointLightController>())
        SetupPointLight(light);
}

// With 2 environment lights and 3 character lights, index 1 is the second environment light, index
// 2 the first character light, and index 5 is past the end and empty. A disabled light leaves its
// place empty, and those after it do not move up.
Ref<PointLightController> RenderGlobals::ShiningLightAt(int index) const
{
    const int characterIndex = index - EnvironmentPointLights.Count();
    if (characterIndex >= CharacterPointLights.Count())
        return {};
    const Ref<PointLightController> light
        = characterIndex < 0 ? EnvironmentPointLights[index] : CharacterPointLights[characterIndex];
    return light && light->IsEnabled() ? light : nullptr;
}

// Sends every set in every frame, even an empty one, so that a light that was removed or disabled
// goes black. Slot 2 of set 1 is the light at index 1 * 4 + 2 = 6.
void RenderGlobals::SendPointLights() const
{
    for (int set = 0; set < kNumPointLightDataSets; ++set) {
        PointLightSet lights;
        for (int slot = 0; slot < LightsInASet; ++slot)
            lights.Put(slot, ShiningLightAt(set * LightsInASet + slot));
        lights.SendAs(set);
    }
}

/*
 * Creates an actor's model and tells the interface and the camera where it is. CreateModel puts a
 * copy under ModelContainer and stores its renderers, collider, specifications and controls, which
 * the other methods then use. The capsule collider is the measure for heights, centre and screen
 * area. WorldCenter and ColliderForward need it to exist, while the other position methods have a
 * fallback. UIDisplayWorld keeps its height between calls, so its result depends on the earlier
 * ones.
 */
#include "base/text.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_specifications.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/effects/actor_properties_control.h"
#include "battle/rules/utility/character_models.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/battle/family_data.h"
#include "engine/assets/instantiate.h"
#include "engine/input/capsule_collider.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "fx/actor/actor_animation_control.h"
#include "fx/actor/actor_root_motion.h"
#include "fx/actor/foot_blob.h"
#include "fx/props/fx_prop_controller.h"
#include "presentation/camera/super_cam_target.h"
#include "presentation/render/material_override_mixer.h"

namespace {

constexpr float CalloutClearance = 0.5f;

// The camera of a live match has no room for a bar above a tall model.
constexpr float TallModelHeight = 2.75f;
constexpr float TallModelBarOffset = -2;

// The bar ignores small bobs and follows larger moves slowly.
constexpr float BarDeadZone = 0.2f;
constexpr float BarGlide = 0.08f;

Vec3 Raised(Vec3 position, float height)
{
    return position + engine::Axis::Up * height;
}

/// Effects tint the body through a mixer; particles and shadows keep their own look.
void FitMaterialMixer(const Ref<engine::Renderer>& renderer)
{
    // Removed at once and not at the end of the frame, so that a mixer that came with the model is
    // gone before a new one is added.
    engine::DestroyImmediate(renderer->GetComponent<MaterialOverrideMixer>());
    if (!renderer->GetComponent<engine::ParticleSystem>() && !renderer->GetComponent<FootBlob>())
        renderer->AddComponent<MaterialOverrideMixer>();
}

List<std::string> AffinityFamilyIds(const CharacterData& row)
{
    // The ids are a prefix plus the name in lower case: an ailment called "Poison" in AilmentNull
    // becomes "resist_poison". They have to match the keys of the family table exactly.
    List<std::string> ids;
    const auto addAilments = [&ids](const std::string& prefix, const List<std::string>& ailments) {
        for (const std::string& ailment : ailments)
            ids.Add(prefix + base::ToLower(ailment));
    };
    const auto addElements = [&](const std::string& prefix, const List<GameplayCommon::ElementTypes>& elements) {
        addAilments(prefix, elements.Map(EnumName<GameplayCommon::ElementTypes>));
    };
    addAilments("resist_", row.AilmentNull);
    addAilments("strong_", row.AilmentWeakness);  // Despite its name, such an ailment does half as much.
    addElements("absorb_", row.ElementDrain);
    addElements("null_", row.ElementNull);
    addElements("strong_", row.ElementStrengths);
    addElements("weak_", row.ElementWeaknesses);
    return ids;
}

}  // namespace

void ActorController::CreateModel()
{
    const Ref<SceneObject> original = GameplayUtility::LoadCharacterModel(_data, BattleManager::ForcedEvo);
    // Without a model the method stops here, and none of the stored parts are touched.
    if (!original)
        return;

    _characterObj = Instantiate(original, ModelContainer);
    // Drops the pose saved in the asset, so that the model stands exactly where its container is.
    _characterObj->ResetLocalPose();
    _characterObj->SetName(original->Name());

    _meshRenderer = _characterObj->GetComponentInChildren<engine::Renderer>();
    _allRenderers = _characterObj->GetComponentsInChildren<engine::Renderer>();
    _actorCollider = _characterObj->GetComponentInChildren<engine::CapsuleCollider>();
    _propController = _characterObj->GetComponentInChildren<FXPropController>();
    _superCamTarget = _characterObj->GetComponentInChildren<SuperCamTarget>();
    _actorSpec = _characterObj->GetComponentInChildren<ActorSpecifications>();
    // The other methods read _actorSpec without testing it, so a model that brings none gets one
    // with default values.
    if (!_actorSpec)
        _actorSpec = _characterObj->AddComponent<ActorSpecifications>();
    ActorAnimControl = _characterObj->GetComponentInChildren<ActorAnimationControl>();
    if (ActorAnimControl)
        ActorRootMotionControl = ActorAnimControl->GetComponent<ActorRootMotion>();

    CleanActor();
    for (const Ref<engine::Renderer>& renderer : _allRenderers)
        FitMaterialMixer(renderer);
}

// Only the capsule may catch the taps that choose a target.
void ActorController::CleanActor()
{
    for (const Ref<FootBlob>& blob : GetComponentsInChildren<FootBlob>())
        engine::Destroy(blob->GetComponent<engine::Collider>());
}

void ActorController::PopulateAffinityIcons()
{
    const Ptr<CharacterData> row = CharacterRow();
    if (!row)
        return;
    for (const std::string& id : AffinityFamilyIds(*row)) {
        // An id without a row in the family table is skipped, so not every affinity has to have an
        // icon.
        if (const Ptr<FamilyData> family = Tables()->Families->FindByPK(id))
            AffinityBonusList.Add(family);
    }
    for (const Ptr<FamilyData>& family : AffinityBonusList)
        _propertiesControl->AddAffinityActiveProperty(family->ID);
}

void ActorController::SetShadows(bool active)
{
    for (const Ref<FootBlob>& blob : GetComponentsInChildren<FootBlob>())
        blob->SetEnabled(active);
}

void ActorController::SetRenderers(bool active)
{
    if (_propController)
        _propController->SetEnabled(active);
    for (const Ref<engine::Renderer>& renderer : _allRenderers) {
        // The list is filled once, when the model is created, and a renderer may have been
        // destroyed since.
        if (renderer)
            renderer->SetEnabled(active);
    }
}

Vec3 ActorController::UIDisplayWorld()
{
    const Vec3 position = Object()->Position();
    // With no collider to measure, the bar goes to a fixed height above the ground plane.
    if (!_actorCollider)
        return {position.x, UI_OFFSET, position.z};

    const float top = _actorCollider->Bounds().Max().y;
    const Ref<BattleManager> battle = BattleManager::Instance();
    if (battle && battle->IsPVP() && top >= TallModelHeight)
        largeHealthBarOffset = TallModelBarOffset;

    // Each call covers 8 percent of the gap: a gap of 1 moves the bar by 0.08, and one of 0.15
    // does not move it at all. The bar therefore comes to rest up to 0.2 away from its goal, and
    // its speed depends on how often this is called.
    const float gap = top + UI_OFFSET + largeHealthBarOffset - _actorTop.y;
    if (std::abs(gap) >= BarDeadZone)
        _actorTop = {position.x, _actorTop.y + gap * BarGlide, position.z};
    // Only the height glides. Sideways the bar follows the actor at once.
    return {position.x, _actorTop.y, position.z};
}

Vec3 ActorController::ActorTopPosition() const
{
    if (!_actorCollider)
        return Vec3(0);
    // Uses the full height of the bounds, so an actor 2 units tall gets its callouts 2.5 above its
    // position. This assumes that the position lies at the feet.
    return Raised(Object()->Position(), _actorCollider->Bounds().size.y + CalloutClearance);
}

Vec3 ActorController::ActorCenterPosition() const
{
    // WorldCenter reads the collider without a test, so the check has to come first.
    return Raised(_actorCollider ? WorldCenter() : Vec3(0), UI_OFFSET);
}

Vec3 ActorController::WorldCenter() const
{
    // Extents are half the size, so a capsule 2 units tall has its centre 1 above the actor's
    // position.
    return Raised(Object()->Position(), _actorCollider->Bounds().Extents().y);
}

engine::Rect ActorController::ScreenRect() const
{
    // One visible renderer is enough. An actor that is hidden or cannot be tapped gets an empty
    // rectangle, as does one for which no camera is found.
    const bool shown = _allRenderers.Any(
        [](const Ref<engine::Renderer>& renderer) { return renderer && renderer->IsActiveAndEnabled(); });
    if (!shown || !_actorCollider || !_actorCollider->IsActiveAndEnabled())
        return {};
    const Ref<engine::Camera> camera = engine::ScreenCameraFor(*_actorCollider->Object());
    return camera ? camera->ScreenRectOf(_actorCollider->Bounds()) : engine::Rect{};
}

Vec3 ActorController::ColliderForward() const
{
    // The x extent of an upright capsule is its radius, so this is the point on its front at half
    // height.
    return WorldCenter() + Object()->Forward() * _actorCollider->Bounds().Extents().x;
}

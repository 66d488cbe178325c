/*
 * Loads sounds, effects and moves ahead of use, so that they are at hand when the fight calls for
 * them. Preload picks the actors in the scene, and PreloadActor loads each one's model effects and
 * then those of its abilities and their properties. Effects and moves go into temporary storage.
 */
#include "battle/flow/battle_manager.h"

#include "battle/actors/ability_controller.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_specifications.h"
#include "battle/rules/effects/property_controller.h"
#include "fx/actor/actor_animation_control.h"
#include "fx/core/fx_manager.h"
#include "presentation/audio/audio_emitter.h"

namespace {

void LoadEffortSound(ActorController& actor, const std::string& moveId)
{
    const Ref<ActorSpecifications> spec = actor.ActorSpec();
    // The actor's specification may name another voice; without one the model's move ID is used.
    const std::string voice = spec && !spec->EffortOverride.empty() ? spec->EffortOverride : moveId;
    const Ref<AudioEvent> effort
        = AudioEvent::Load("Audio_Bundle/Events/General/AudioEvent_mv_chr_" + voice + "_effort.prefab");
    // With no such event, the actor's AudioEffort stays as it was.
    if (!effort)
        return;

    actor.AudioEffort = actor.GetOrAddComponent<AudioEmitter>();
    actor.AudioEffort->m_AudioEvent = effort;
}

void PreloadModelEffects(FXManager& effects, const std::string& moveId)
{
    for (const char* effect : {ActorController::EC_DEATH, ActorController::EC_REVIVE, ActorController::EC_INTRO})
        effects.PreloadFX(effects.EffectIdFor(effect, moveId), AssetStorage::TEMPORARY);
    for (const char* suffix : {"_hit_heavy", "_hit_light", "_death", "_winintro"})
        effects.PreloadMove("m_" + moveId + suffix, AssetStorage::TEMPORARY);
}

void PreloadActor(ActorController& actor)
{
    const Ref<FXManager> effects = FXManager::Instance();
    // An actor without animation control still gets its abilities preloaded below.
    if (actor.ActorAnimControl) {
        LoadEffortSound(actor, actor.ActorAnimControl->UniqueMoveID);
        PreloadModelEffects(*effects, actor.ActorAnimControl->UniqueMoveID);
    }
    for (const Ref<AbilityController>& ability : actor.AbilityControllers) {
        effects->PreloadMove(ability->GetMoveID(), AssetStorage::TEMPORARY);
        for (const Ptr<PropertyController>& property : ability->PropertyControllers)
            property->Preload();
    }
}

}  // namespace

void BattleManager::Preload(bool enemiesOnly)
{
    for (const Ref<ActorController>& actor : engine::FindComponents<ActorController>()) {
        // With enemiesOnly, the player's side and actors whose model is switched off are passed
        // over.
        const bool isLeftOver = actor->OwnerID == PLAYER_TAG || !actor->ModelContainer->IsActiveSelf();
        if (!enemiesOnly || !isLeftOver)
            PreloadActor(*actor);
    }
}

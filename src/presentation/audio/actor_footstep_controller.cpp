/*
 * Picks a footstep event from the name of the actor's object at creation and plays it on request,
 * in both cases only while Setup::fromMenu is set.
 */
#include "presentation/audio/actor_footstep_controller.h"

#include "app/setup.h"
#include "base/text.h"
#include "base/type.h"
#include "battle/flow/battle_manager.h"
#include "presentation/audio/audio_manager.h"

namespace {

std::string_view FootstepsOf(std::string_view actorName)
{
    static constexpr std::string_view golem = "audio_bundle/events/general/audioevent_mv_chr_golem_foot.prefab";
    static constexpr std::pair<std::string_view, std::string_view> byName[] = {
        {"wizardbeast", "audio_bundle/events/general/audioevent_mv_chr_wizardbeast_foot.prefab"},
        {"golem", golem},
        {"ruggedo", golem},
        {"tinman", "audio_bundle/events/general/audioevent_mv_chr_tinman_foot.prefab"},
        {"tiktok", "audio_bundle/events/general/audioevent_mv_chr_tiktok_foot.prefab"},
    };
    // The first mark found anywhere in the name wins, so the order of the rows matters: a name
    // with both "wizardbeast" and "golem" gets the wizardbeast steps.
    for (const auto& [mark, footsteps] : byName) {
        if (base::Contains(actorName, mark))
            return footsteps;
    }
    return "audio_bundle/events/general/audioevent_foot_dirt.prefab";
}

}  // namespace

REGISTER_TYPE(ActorFootstepController);

void ActorFootstepController::PlayFootstep()
{
    // The battle manager is looked up on each step, so an actor is silent while there is none.
    if (Setup::fromMenu && BattleManager::Instance())
        AudioManager::PlaySound(ev);
}

void ActorFootstepController::OnCreated()
{
    if (Setup::fromMenu)
        ev = AudioEvent::Load(FootstepsOf(Object()->Name()));
}

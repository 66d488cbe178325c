/*
 * Applies the particle detail setting and the player match rule to one particle system. Refresh
 * asks IsAllowed and then acts in one of two ways: coming from the menu it strips a forbidden
 * system for good, and otherwise it only switches the renderer, which a later Refresh can switch
 * back.
 */
#include "fx/util/particle_modifier.h"

#include "app/setup.h"
#include "base/type.h"
#include "engine/particles/particle_renderer.h"
#include "fx/core/fx_globals.h"
#include "presentation/render/hue_shift_processor.h"
#include "presentation/render/material_override_mixer.h"
#include "presentation/render/render_manager.h"

void ParticleModifier::Describe(base::Type<ParticleModifier>& type)
{
    type.Base<Component>()
        .Field("high", &ParticleModifier::high)
        .Field("medium", &ParticleModifier::medium)
        .Field("low", &ParticleModifier::low)
        .Field("pvp", &ParticleModifier::pvp)
        .Method("Refresh", &ParticleModifier::Refresh);
}

void ParticleModifier::Refresh()
{
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    // PARTICLEDETAIL_IGNORE leaves everything untouched, including a system that pvp would forbid.
    if (!system || RenderManager::particleDetail == RenderManager::ParticleDetail::PARTICLEDETAIL_IGNORE)
        return;
    if (Setup::fromMenu) {
        // An allowed system is left alone here; nothing in this branch enables a renderer again.
        if (!IsAllowed())
            Remove(system);
    } else if (const Ref<engine::ParticleRenderer> renderer = GetComponent<engine::ParticleRenderer>()) {
        renderer->SetEnabled(IsAllowed());
    }
}

bool ParticleModifier::IsAllowed() const
{
    // The match rule comes before the detail level, so with pvp off a system is refused in a
    // player match even when high is set.
    if (!pvp && FXGlobals::InPlayerMatch())
        return false;
    // Only the flag of the current level counts: with high set and low cleared, the system shows
    // at PARTICLEDETAIL_HIGH and not at PARTICLEDETAIL_LOW.
    switch (RenderManager::particleDetail) {
    case RenderManager::ParticleDetail::PARTICLEDETAIL_HIGH:
        return high;
    case RenderManager::ParticleDetail::PARTICLEDETAIL_MEDIUM:
        return medium;
    case RenderManager::ParticleDetail::PARTICLEDETAIL_LOW:
        return low;
    default:
        return true;
    }
}

void ParticleModifier::Remove(const Ref<ParticleSystem>& system)
{
    if (const Ref<engine::ParticleRenderer> renderer = GetComponent<engine::ParticleRenderer>()) {
        renderer->SetSharedMaterial(nullptr);
        renderer->SetEnabled(false);
    }
    // Emission is turned off as well as the renderer, because the system itself may have to stay
    // for its children.
    system->EmissionEnabled = false;

    // The systems below are played through this one.
    const bool isNeeded = Object()->ChildCount() > 0;
    // With even one child the system stays as a silent parent; destroying it would leave the
    // children with nothing to play them.
    if (!isNeeded)
        Destroy(system);
    // Either component may be absent. They follow the same rule as the system: disabled if
    // present, and destroyed only when there are no children.
    for (const Ref<Component>& look :
        List<Ref<Component>>{GetComponent<HueShiftProcessor>(), GetComponent<MaterialOverrideMixer>()}) {
        if (look)
            look->SetEnabled(false);
        if (!isNeeded)
            Destroy(look);
    }
}

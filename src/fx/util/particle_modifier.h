#pragma once

#include "engine/particles/particle_system.h"

/// Removes its object's particle system where the player's particle detail, or a match against a player, rules it out.
class ParticleModifier : public Component {
public:
    static void Describe(base::Type<ParticleModifier>& type);

    void Refresh();

    /// Where the system may show.
    bool high = true;
    bool medium = true;
    bool low = true;
    bool pvp = true;

protected:
    void OnCreated() override { Refresh(); }

private:
    bool IsAllowed() const;
    void Remove(const Ref<ParticleSystem>& system);
};

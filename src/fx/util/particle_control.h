#pragma once

#include "engine/particles/particle_system.h"

/// Plays the particle systems below it for as long as they last, and then hides its object.
class ParticleControl : public Component {
public:
    static void Describe(base::Type<ParticleControl>& type);

    void Init();
    void Activate();
    void Deactivate();
    bool Active() const { return _active; }

private:
    static constexpr float Endless = -1;

    List<Ref<ParticleSystem>> _systems;
    float _lifetime = 0;
    bool _active = false;
};

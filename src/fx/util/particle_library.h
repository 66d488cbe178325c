#pragma once

#include "engine/scene/component.h"

/// A list of particle templates that are looked up by name.
class ParticleLibrary : public Component {
public:
    static void Describe(base::Type<ParticleLibrary>& type);

    /// Empty when none has that name.
    Ref<SceneObject> GetParticle(std::string_view id) const;

    List<Ref<SceneObject>> ParticleList;
};

#pragma once

#include "engine/scene/component.h"

/// A list of particle templates that are looked up by name. A clip's event or a button plays one by its name:
/// `{SpawnParticle: Sparks}`.
class ParticleLibrary : public Component {
public:
    static void Describe(base::Type<ParticleLibrary>& type);

    /// Empty when none has that name.
    Ref<SceneObject> GetParticle(std::string_view id) const;
    /// Plays a copy of the named template below this object, and removes it once its particles have died. A name that
    /// no entry has, or a template that loops, plays nothing.
    void SpawnParticle(std::string id);

    List<Ref<SceneObject>> ParticleList;

private:
    Routine RemoveWhenSpent(Ref<SceneObject> copy);
};

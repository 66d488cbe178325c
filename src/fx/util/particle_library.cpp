#include "fx/util/particle_library.h"

#include "base/type.h"

void ParticleLibrary::Describe(base::Type<ParticleLibrary>& type)
{
    type.Base<Component>().Field("ParticleList", &ParticleLibrary::ParticleList);
}

Ref<SceneObject> ParticleLibrary::GetParticle(std::string_view id) const
{
    return ParticleList.Find([id](const Ref<SceneObject>& particle) { return particle && particle->Name() == id; });
}

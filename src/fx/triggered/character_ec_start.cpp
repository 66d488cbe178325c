/*
 * Loads an effect on a target when the component starts and keeps the handle, so that OnDestroyed
 * can stop the same effect. The template serves only for its name, which the effect manager uses
 * to load the effect.
 */
#include "fx/triggered/character_ec_start.h"

#include "base/type.h"
#include "fx/core/fx_manager.h"

REGISTER_TYPE(QEL::Stavik::CharacterCreation::CharacterECStart);

namespace QEL::Stavik::CharacterCreation {

void CharacterECBase::Describe(base::Type<CharacterECBase>& type)
{
    type.Base<Component>()
        .OptionalField("ECPrefab", &CharacterECBase::ECPrefab)
        .OptionalField("ECTarget", &CharacterECBase::ECTarget)
        .Field("Loop", &CharacterECBase::Loop);
}

void CharacterECStart::OnStarted()
{
    // A scene shown on its own, as a tool does, has no effect manager.
    const Ref<FXManager> effects = FXManager::Instance();
    // Any missing piece leaves _fx empty, and OnDestroyed then has nothing to stop.
    if (!ECPrefab || !ECTarget || !effects)
        return;
    _fx = effects->LoadFX(ECPrefab->Name(), ECTarget, AssetStorage::TEMPORARY);
    if (!_fx)
        return;
    _fx->Play();
    _fx->loop = Loop;
}

void CharacterECStart::OnDestroyed()
{
    if (_fx)
        _fx->Stop();
}

}  // namespace QEL::Stavik::CharacterCreation

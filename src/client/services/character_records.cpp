/*
 * Ties the requests and answers about heroes, cards and companions to their keys. The requests
 * that concern a hero name it by "chr_id", while those for a single card or companion carry the id
 * of that item and no hero.
 */
#include "client/services/character_records.h"

#include "base/type.h"

namespace QEL::Client::Service {

void SelectAbilitiesRequest::Describe(base::Type<SelectAbilitiesRequest>& type)
{
    // The list is optional, so that a missing selection can be told from an empty one.
    type.Field("chr_id", &SelectAbilitiesRequest::CharacterId).Field("abilities", &SelectAbilitiesRequest::Abilities);
}

void SelectCompanionsRequest::Describe(base::Type<SelectCompanionsRequest>& type)
{
    type.Field("chr_id", &SelectCompanionsRequest::CharacterId)
        .Field("companions", &SelectCompanionsRequest::Companions);
}

void AbilityUpdate::Describe(base::Type<AbilityUpdate>& type)
{
    type.Field("ability", &AbilityUpdate::AbilityId).Field("max", &AbilityUpdate::Max);
}

void CompanionUpdate::Describe(base::Type<CompanionUpdate>& type)
{
    type.Field("companion", &CompanionUpdate::CompanionId).Field("max", &CompanionUpdate::Max);
}

void CharacterUpdate::Describe(base::Type<CharacterUpdate>& type)
{
    type.Field("chr_id", &CharacterUpdate::CharacterId);
}

void SelectSkinRequest::Describe(base::Type<SelectSkinRequest>& type)
{
    type.Field("chr_id", &SelectSkinRequest::CharacterId).Field("skin", &SelectSkinRequest::Skin);
}

void SocketGem::Describe(base::Type<SocketGem>& type)
{
    type.Field("chr_id", &SocketGem::CharacterId).Field("gem_id", &SocketGem::GemId);
}

// `SocketGemResponse` is another name for this type, so a changed key affects the answers about
// gems as well as those about evolutions.
void EvolveResponse::Describe(base::Type<EvolveResponse>& type)
{
    type.Field("character", &EvolveResponse::Character).Field("inventory", &EvolveResponse::Inventory);
}

}  // namespace QEL::Client::Service

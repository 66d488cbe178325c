#pragma once

#include <optional>

#include "client/data/model/heroes/character.h"
#include "client/data/model/store/inventory.h"

namespace QEL::Client::Service {

struct SelectAbilitiesRequest {
    static void Describe(base::Type<SelectAbilitiesRequest>& type);

    std::string CharacterId;
    /// Left out when the hero's list is missing, not empty.
    std::optional<List<std::string>> Abilities = List<std::string>{};
};

struct SelectCompanionsRequest {
    static void Describe(base::Type<SelectCompanionsRequest>& type);

    std::string CharacterId;
    List<std::string> Companions;
};

struct AbilityUpdate {
    static void Describe(base::Type<AbilityUpdate>& type);

    std::string AbilityId;
    bool Max = false;  ///< As many levels as the player can afford.
};

struct CompanionUpdate {
    static void Describe(base::Type<CompanionUpdate>& type);

    std::string CompanionId;
    bool Max = false;
};

struct CharacterUpdate {
    static void Describe(base::Type<CharacterUpdate>& type);

    std::string CharacterId;
};

struct SelectSkinRequest {
    static void Describe(base::Type<SelectSkinRequest>& type);

    std::string CharacterId;
    std::string Skin;
};

/// Names a gem to put into a hero's socket, or to take out of it.
struct SocketGem {
    static void Describe(base::Type<SocketGem>& type);

    std::string CharacterId;
    std::string GemId;
};

/// A hero and the inventory, after an evolution has spent its materials.
struct EvolveResponse {
    static void Describe(base::Type<EvolveResponse>& type);

    Ptr<Model::Character> Character;
    Ptr<Model::Inventory> Inventory;
};

/// The same two, after a gem has moved between them.
using SocketGemResponse = EvolveResponse;

}  // namespace QEL::Client::Service

#pragma once

#include "client/data/model/heroes/companion.h"
#include "client/response_error.h"
#include "client/services/character_records.h"

namespace QEL::Client::Service {

/// The server's side of the player's heroes, cards and companions. `CharacterManager` applies the results.
class CharacterService {
public:
    using HeroCompletion = Completion<Ptr<Character>>;
    using CompanionsCompletion = Completion<Ptr<CompanionWrapper>>;
    using SocketCompletion = Completion<Ptr<SocketGemResponse>>;

    void GetCharactersAndCompanions(Completion<Ptr<CharacterWrapper>> done);
    void GetCompanions(CompanionsCompletion done);

    /// These send what the hero's record has selected.
    void SelectAbilities(const Ptr<Character>& character, Completion<> done);
    void SelectCompanions(const Ptr<Character>& character, Completion<> done);
    void SelectSkin(const Ptr<Character>& character, const std::string& skinId, HeroCompletion done);

    void LevelUpAbility(const Ptr<Ability>& ability, bool maxLevelUp, HeroCompletion done);
    void LevelUpCompanion(const Ptr<Companion>& companion, bool maxLevelUp, CompanionsCompletion done);
    void MaxLevelUpCompanion(const Ptr<Companion>& companion, CompanionsCompletion done);

    /// The cached inventory lacks the spent materials by the time these call back.
    void EvolveAbility(const Ptr<Ability>& ability, HeroCompletion done);
    void EvolveCharacter(const Ptr<Character>& character, HeroCompletion done);

    void SocketGem(const Ptr<Character>& character, const std::string& gemId, SocketCompletion done);
    void RemoveGem(const Ptr<Character>& character, const std::string& gemId, SocketCompletion done);

private:
    void ToggleSocket(const Ptr<Character>& character, const std::string& gemId, bool socket, SocketCompletion done);
};

}  // namespace QEL::Client::Service

/*
 * Offers read-only access to eight lists of game records and two text tables. Nothing in the class
 * adds to them, so readers must cope with empty tables.
 */
#pragma once

#include "base/list.h"
#include "base/ordered_map.h"
#include "base/ptr.h"

#include <string>

namespace QEL::Client::Gamedata {
// Declared without their contents, which keeps this header light. Code that reads a record's
// fields has to include its definition itself.
struct AbilityData;
struct BattleData;
struct CharacterData;
struct CharacterExperienceData;
struct ConstantData;
struct EvolutionData;
struct PropertyData;
struct StatData;
}

/// The tables of a build that carries its game data with it. This build carries none, so they stay empty.
class OfflineDataManager {
public:
    using Texts = OrderedMap<std::string, std::string>;

    // This and the accessors below return references to the members, not copies, so a caller must
    // not keep one longer than the manager lives.
    const auto& Properties() const { return _properties; }
    const auto& Abilities() const { return _abilities; }
    const auto& Characters() const { return _characters; }
    const auto& Evolutions() const { return _evolutions; }
    const auto& Stats() const { return _stats; }
    const auto& Constants() const { return _constants; }
    const auto& Battles() const { return _battles; }
    const auto& CharacterExperience() const { return _characterExperience; }
    const Texts& English() const { return _english; }
    const Texts& Korean() const { return _korean; }

    // Ignores the version and leaves the tables as they are. It is static, so it has no manager to
    // fill.
    static std::string Download(std::string_view /*version*/) { return {}; }

private:
    List<Ptr<QEL::Client::Gamedata::PropertyData>> _properties;
    List<Ptr<QEL::Client::Gamedata::AbilityData>> _abilities;
    List<Ptr<QEL::Client::Gamedata::CharacterData>> _characters;
    List<Ptr<QEL::Client::Gamedata::EvolutionData>> _evolutions;
    List<Ptr<QEL::Client::Gamedata::StatData>> _stats;
    List<Ptr<QEL::Client::Gamedata::ConstantData>> _constants;
    List<Ptr<QEL::Client::Gamedata::BattleData>> _battles;
    List<Ptr<QEL::Client::Gamedata::CharacterExperienceData>> _characterExperience;
    Texts _english;
    Texts _korean;
};

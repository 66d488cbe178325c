/*
 * Forward-declares battle, data and model types and brings the namespaced ones into the global
 * scope, so that the rules' headers can name them in references and pointers without their
 * definitions. Code that reaches into such a type needs its full header.
 */
#pragma once

#include "base/list.h"
#include "base/ref.h"
#include "client/data/gameplay_common.h"

// The things that the rules work on, declared for the rules' headers.

class AbilityController;
class ActorController;
class OutputData;
class PropertyController;

namespace QEL::Client::Gamedata {
struct AbilityData;
struct BattleData;
struct CharacterData;
struct FamilyData;
struct HazardData;
struct PropertyData;
}

namespace QEL::Client::Model {
class Ability;
class Character;
class Companion;
}

using QEL::Client::Gamedata::AbilityData;
using QEL::Client::Gamedata::BattleData;
using QEL::Client::Gamedata::CharacterData;
using QEL::Client::Gamedata::FamilyData;
using QEL::Client::Gamedata::HazardData;
using QEL::Client::Gamedata::PropertyData;
using QEL::Client::Model::Ability;
using QEL::Client::Model::Character;
using QEL::Client::Model::Companion;

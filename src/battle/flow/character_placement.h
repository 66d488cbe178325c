#pragma once

#include "engine/scene/scene_object.h"

namespace QEL::Client::Model {
class Character;
}

/// One hero to be created in a battle, and where it goes.
class CharacterPlacement {
public:
    CharacterPlacement(int posIndex, Ptr<QEL::Client::Model::Character> character, int waveIndex)
        : Data(std::move(character))
        , PositionIndex(posIndex)
        , WaveIndex(waveIndex)
    {
    }

    bool IsValid() const { return Data != nullptr; }

    void SetPositioning(const Ref<SceneObject>& startingPositionContainer, const Ref<SceneObject>& spawnPosition)
    {
        StartingPositionContainer = startingPositionContainer;
        SpawnPosition = spawnPosition;
    }

    Ptr<QEL::Client::Model::Character> Data;
    int PositionIndex;  ///< 0 is the lead, 1 and 2 the companions.
    int WaveIndex;  ///< 0 on the player's side.
    Ref<SceneObject> StartingPositionContainer;  ///< Where it stands.
    Ref<SceneObject> SpawnPosition;  ///< Where it runs in from.
};

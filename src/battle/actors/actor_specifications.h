#pragma once

#include "engine/scene/component.h"

class ActorCinematic;

/// How a model enters and leaves a battle. Every model that fights carries one.
class ActorSpecifications : public Component {
public:
    static void Describe(base::Type<ActorSpecifications>& type);

    bool CanPlayCinematic(const std::string& id, const std::string& lvl) const;

    List<Ptr<ActorCinematic>> Cinematics;
    bool RunToStartingPosition = true;
    std::string VictoryMove;
    std::string LossMove;
    bool HasBattleIntro = false;  ///< Its own intro replaces the battle's.
    bool UseUniqueSequenceForIntro = false;
    std::string UniqueIntroSequence;
    std::string UniqueIntroMove;
    bool UseDeathFadeOut = true;  ///< Every opponent needs it: a wave only ends when its bodies are gone.
    bool HasIntroECFX = true;
    bool HasFightStartTaunt = false;
    float IntroUIDelay = 0;
    float DeathFadeOutTime = 2.37f;  ///< How long the body lies before it sinks.
    float DeathFadeOutDist = 5;
    float DeathFadeOutMoveTime = 1;
    float DeathFadeInMoveTime = 1;
    std::string UniqueReviveSequence;
    bool HasIdleTimeout = false;
    std::string EffortOverride;  ///< Replaces the model's move id in the id of its effort sound.
    bool UseTargetReticle = true;
};

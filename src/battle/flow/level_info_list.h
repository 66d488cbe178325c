#pragma once

#include "engine/scene/singleton.h"

/// The registry of what belongs to each scene that the game loads by name.
class LevelInfoList : public Singleton<LevelInfoList> {
public:
    bool HasAdditiveScene(std::string_view lvl) const;
};

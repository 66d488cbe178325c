#pragma once

#include "engine/scene/singleton.h"

/// The chat rooms of the hosted chat service.
class FizzManager : public Singleton<FizzManager> {
public:
    void Open(const std::string& userId);
};

#pragma once

#include "base/ptr.h"

namespace engine {
class Sprite;
}

/// How the screens show a league of the arena.
namespace UI::League {

/// A league without an emblem of its own has that of league 0.
Ptr<engine::Sprite> Icon(int league);
std::string Name(int league);

}  // namespace UI::League

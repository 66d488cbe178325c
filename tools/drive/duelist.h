#pragma once

#include "base/json.h"

namespace drive {

/// Plays a match as a person would, so that two processes can be set against each other. Auto-play would not do: its
/// pause takes a seeded draw on one peer only.
class Duelist {
public:
    /// Starts the search for an opponent, with that hero and its companions. The battle opens once one is found.
    static void Seek(const std::string& heroId);
    /// Runs for that long. A moment into each of the lead's turns it taps an opponent, and then a playable card.
    static void Fight(double seconds);
    /// How long `Fight` waits in a turn before it plays; 0 plays at once.
    static void SetThinkingTime(double seconds);
    /// The running battle in terms that are the same on both peers; null without one.
    static base::Json Report();
};

}  // namespace drive

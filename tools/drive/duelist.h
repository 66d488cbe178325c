#pragma once

#include "base/json.h"

namespace drive {

/// Plays a match as a person would, so that two processes can be set against each other. Auto-play would not do: its
/// pause takes a seeded draw on one peer only.
class Duelist {
public:
    /// Starts the search for an opponent, with that hero and its companions. The battle opens once one is found.
    static void Seek(const std::string& heroId);
    /// Runs for that long. A little way into each of the lead's turns it taps an opponent, and then a playable card.
    static void Fight(double seconds);
    /// The running battle in terms that are the same on both peers; null without one.
    static base::Json Report();
};

}  // namespace drive

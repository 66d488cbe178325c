#pragma once

#include <optional>
#include <string>

namespace UI {

/// A standing on the way to the next player level, as an experience bar shows it.
struct TeamXp {
    static TeamXp Current();
    /// As it was stored before the latest reward.
    static std::optional<TeamXp> Previous();

    /// At the level cap, or at the end of the experience table.
    bool IsAtCap() const;
    /// What the next level takes. Not at the cap.
    int Required() const;
    float Fill() const;
    /// "30/50", or the text for the highest level.
    std::string Label() const;

    int Level = 0;
    int Xp = 0;
};

}  // namespace UI

using UI::TeamXp;

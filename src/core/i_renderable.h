#pragma once

#include <string>

/// A designer's record as a data editor lists it. Nothing here changes how the game plays.
class IRenderable {
public:
    virtual ~IRenderable() = default;

    /// Draws the record's own controls, and says whether they changed it.
    virtual bool Render() { return false; }
    virtual std::string DisplayName() const = 0;

    bool Collapsed = false;
};

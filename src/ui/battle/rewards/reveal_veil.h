#pragma once

#include "engine/scene/component.h"

namespace UI {

/// Darkens the scene behind a revealed card, and lets it show through while an effect prepares the next.
class RevealVeil : public Component {
public:
    static void Describe(base::Type<RevealVeil>& type);

    Ref<SceneObject> CardHolder;
    /// The alpha of the image on its object, with and without a card.
    float Drawn = 1;
    float Lifted = 0;

private:
    void Tick() override;
};

}  // namespace UI

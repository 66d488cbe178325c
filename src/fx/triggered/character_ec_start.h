#pragma once

#include "fx/core/fx.h"

namespace QEL::Stavik::CharacterCreation {

/// Names a general effect and the object that it plays on.
class CharacterECBase : public Component {
public:
    static void Describe(base::Type<CharacterECBase>& type);

    Ref<SceneObject> ECPrefab;
    Ref<SceneObject> ECTarget;
    bool Loop = false;
};

/// Plays its effect as soon as it starts, and stops it when it is destroyed.
class CharacterECStart : public CharacterECBase {
protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Ref<FX> _fx;
};

}  // namespace QEL::Stavik::CharacterCreation

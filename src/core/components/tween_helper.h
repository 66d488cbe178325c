#pragma once

#include "engine/scene/component.h"
#include "engine/scene/decoration.h"

/// Sways its object between two world positions for ever.
class TweenHelper : public Component, public engine::IDecoration {
public:
    static void Describe(base::Type<TweenHelper>& type);

    Vec3 startPosition;
    Vec3 endPosition;

protected:
    void OnStarted() override;

private:
    Routine StartSwaying();
};

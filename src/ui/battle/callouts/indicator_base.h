#pragma once

#include "engine/scene/color.h"
#include "engine/scene/component.h"

class ActorController;

namespace engine {
class Text;
}

/// A text that stands in the world, beside an actor.
class IndicatorBase : public Component {
public:
    static void Describe(base::Type<IndicatorBase>& type);

    virtual void Init(const Ref<ActorController>& a, const std::string& text, Vec3 worldPos);
    virtual void Init(const Ref<ActorController>& a, const std::string& text, Vec3 worldPos, Color c);

    Ref<engine::Text> TextComponent;

protected:
    Ref<ActorController> _root;
};

// The kinds differ only in their templates.
class StaggerIndicator : public IndicatorBase {};
class DamageIndicator : public IndicatorBase {};
class BlockIndicator : public IndicatorBase {};
class StunIndicator : public IndicatorBase {};
class CritIndicator : public IndicatorBase {};
class MissIndicator : public IndicatorBase {};

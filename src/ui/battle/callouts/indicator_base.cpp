/*
 * Puts a text into the world for an actor, keeping the actor, setting the text and moving the
 * object to the given position. The overload with a colour goes through the plain, virtual Init
 * first, so an override of that one serves both.
 */
#include "ui/battle/callouts/indicator_base.h"

#include "base/type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

REGISTER_TYPE(StaggerIndicator);
REGISTER_TYPE(DamageIndicator);
REGISTER_TYPE(BlockIndicator);
REGISTER_TYPE(StunIndicator);
REGISTER_TYPE(CritIndicator);
REGISTER_TYPE(MissIndicator);

void IndicatorBase::Describe(base::Type<IndicatorBase>& type)
{
    type.Base<Component>().Field("TextComponent", &IndicatorBase::TextComponent);
}

void IndicatorBase::Init(const Ref<ActorController>& a, const std::string& text, Vec3 worldPos)
{
    _root = a;
    TextComponent->SetText(text);
    Object()->SetPosition(worldPos);
}

void IndicatorBase::Init(const Ref<ActorController>& a, const std::string& text, Vec3 worldPos, Color c)
{
    Init(a, text, worldPos);
    TextComponent->SetColor(c);
}

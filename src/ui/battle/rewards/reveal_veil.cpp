/*
 * Fades the image on its own object towards Drawn while CardHolder has a child and towards Lifted
 * while it has none.
 */
#include "ui/battle/rewards/reveal_veil.h"

#include "base/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"

namespace UI {
namespace {

constexpr float AlphaPerSecond = 3;

}  // namespace

void RevealVeil::Describe(base::Type<RevealVeil>& type)
{
    type.Base<Component>()
        .Field("CardHolder", &RevealVeil::CardHolder)
        .Field("Drawn", &RevealVeil::Drawn)
        .Field("Lifted", &RevealVeil::Lifted);
}

void RevealVeil::Tick()
{
    const auto image = GetComponent<engine::Image>();
    const float target = CardHolder->ChildCount() > 0 ? Drawn : Lifted;
    const float step = AlphaPerSecond * engine::Time::Delta();
    // The clamp moves by at most one step and cannot overshoot: with frames of 0.1 s, 0 goes to
    // 0.3, 0.6, 0.9 and then 1.
    image->SetAlpha(std::clamp(target, image->Alpha() - step, image->Alpha() + step));
}

}  // namespace UI

/*
 * Polls the space key every tick and enables one pair of components while disabling the other.
 */
#include "core/components/component_toggle.h"

#include "base/type.h"
#include "engine/input/input.h"

namespace {

void Switch(std::initializer_list<Ref<Component>> components, bool enabled)
{
    for (const Ref<Component>& component : components) {
        // A slot left unset is skipped.
        if (component)
            component->SetEnabled(enabled);
    }
}

}  // namespace

void ComponentToggle::Describe(base::Type<ComponentToggle>& type)
{
    type.Base<Component>()
        .OptionalField("odd1", &ComponentToggle::odd1)
        .OptionalField("odd2", &ComponentToggle::odd2)
        .OptionalField("even1", &ComponentToggle::even1)
        .OptionalField("even2", &ComponentToggle::even2)
        .Field("num", &ComponentToggle::num);
}

void ComponentToggle::Tick()
{
    if (!engine::Input::WasKeyPressed(platform::Key::Space))
        return;
    // The old count decides: the first press sees 0, so the even pair goes on and the odd pair
    // off, and the next sees 1 and reverses that.
    const bool even = num++ % 2 == 0;
    Switch({odd1, odd2}, !even);
    Switch({even1, even2}, even);
}

#include "engine/animation/animated.h"

#include "engine/scene/frame.h"
#include "engine/scene/guarded.h"

namespace engine {

namespace {

/// In the order of enabling. A disabled component leaves a gap until the next frame, so that the walk keeps its place.
std::vector<Ref<Animated>> Running;

const FrameStep AdvanceStep{Phase::Animation, "animation", Animated::AdvanceAll};
const ShutdownStep ForgetRunning{[] { Running.clear(); }};

}  // namespace

void Animated::AdvanceAll()
{
    std::erase_if(Running, [](const Ref<Animated>& component) { return !component; });
    const float seconds = Time::Delta();
    for (size_t i = 0; i < Running.size(); ++i) {
        if (Animated* component = Running[i].Get())
            Guarded("Advance", component, [&] { component->Advance(seconds); });
    }
}

void Animated::OnEnabled()
{
    Running.push_back(this);
}

void Animated::OnDisabled()
{
    std::replace(Running.begin(), Running.end(), Ref<Animated>(this), Ref<Animated>());
}

}  // namespace engine

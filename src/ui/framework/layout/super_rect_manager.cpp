/*
 * Keeps four mask regions and publishes them to shaders as one matrix. The single instance is
 * created and initialised at first use, and dropped at shutdown. Masks take and return slots by
 * index, while each Update turns slot 0 and uploads the whole set.
 */
#include "ui/framework/layout/super_rect_manager.h"

#include "base/log.h"
#include "engine/render/shader_values.h"
#include "engine/scene/frame.h"

namespace {

constexpr float Far = 1e12f;
/// The region that covers everything, turned a quarter at a time.
constexpr Vec4 Everything[]
    = {{-Far, -Far, Far, Far}, {Far, -Far, -Far, Far}, {Far, Far, -Far, -Far}, {-Far, Far, Far, -Far}};

Ptr<SuperRectManager> instance;

const engine::ShutdownStep ForgetSlots{[] { instance = nullptr; }};

}  // namespace

Ref<SuperRectManager> SuperRectManager::Instance()
{
    if (!instance) {
        instance = New<SuperRectManager>();
        instance->Init();
    }
    return instance;
}

void SuperRectManager::Init()
{
    numSuperRects = 1;
    superRectSlotsUsed = {true, false, false, false};
    superRectMasks.fill(Everything[0]);
}

int SuperRectManager::GetNewSuperRectIndex()
{
    // The count includes slot 0: with one mask it is 2, and 2 + 1 < 4 admits a second; at 3 a
    // further request is refused.
    if (numSuperRects + 1 >= kMaxSuperRects) {
        base::LogError("Too many Super Rect Masks in the scene!");
        return GetDefaultSuperRectIndex();
    }
    ++numSuperRects;
    for (int index = 0; index < kMaxSuperRects; ++index) {
        // The exchange marks the slot as used and tells whether it was free, so the lowest free
        // slot is taken.
        if (!std::exchange(superRectSlotsUsed[index], true))
            return index;
    }
    base::LogError("All slots are registered as full, yet the max rect limit has not been reached!");
    return GetDefaultSuperRectIndex();
}

void SuperRectManager::RemoveSuperRect(int index)
{
    if (index < 0 || index >= kMaxSuperRects) {
        base::LogError("Invalid index!");
        return;
    }
    if (!std::exchange(superRectSlotsUsed[index], false))
        base::LogError("Attempting to remove a super rect from a slot that is already free (or looks that way)");
    --numSuperRects;
}

void SuperRectManager::Update()
{
    superRectMasks[0] = Everything[++frameCount % std::size(Everything)];
    const auto& [first, second, third, fourth] = superRectMasks;
    // GLM builds a matrix from columns, so the transpose makes each region a row.
    engine::ShaderGlobals().SetMatrix("_SuperRectMasks", glm::transpose(engine::Mat4(first, second, third, fourth)));
}

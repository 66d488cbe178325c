/*
 * Holds destruction back until the frame's end. Doomed entities wait in one list, those with a
 * delay in a second, and destroyed ones in a third that keeps their memory. `EndFrame` dooms what
 * has come due, destroys until nothing is left doomed, and then lets the memory go.
 */
#include "engine/scene/destroyer.h"

#include "engine/scene/entity.h"
#include "engine/scene/frame_clock.h"

namespace engine {
namespace {

struct Appointment {
    Ref<Entity> Target;
    double DueTime;
};

std::vector<Ref<Entity>> doomed;
std::vector<Appointment> appointments;
std::vector<Ptr<Entity>> buried;

void DoomThoseDue()
{
    for (const Appointment& appointment : appointments) {
        if (HasReached(frameClock.Scaled, appointment.DueTime))
            Destroy(appointment.Target);
    }
    // A doomed target still fills its reference, so the flag is what drops its appointment; one
    // destroyed earlier has an empty reference.
    std::erase_if(appointments, [](const Appointment& next) { return !next.Target || next.Target->IsDoomed(); });
}

}  // namespace

void Destroyer::Doom(Entity& entity)
{
    if (!std::exchange(entity._doomed, true))
        doomed.emplace_back(&entity);
}

void Destroyer::DoomLater(Entity& entity, float delay)
{
    appointments.push_back({&entity, frameClock.Scaled + delay});
}

void Destroyer::DestroyNow(Entity& entity)
{
    entity.DestroyNow();
}

void Destroyer::Bury(Entity& entity)
{
    entity._doomed = true;
    entity._sceneObject = nullptr;
    entity.MarkDestroyed();
    buried.emplace_back(&entity);
}

void Destroyer::EndFrame()
{
    DoomThoseDue();
    while (!doomed.empty()) {
        // Hooks may doom more entities, so the list is taken out before the walk and the outer
        // loop repeats.
        for (const Ref<Entity>& entity : std::exchange(doomed, {}))
            DestroyImmediate(entity);
    }
    while (!buried.empty())
        std::exchange(buried, {}).clear();
}

void Destroy(const Ref<Entity>& entity)
{
    if (entity)
        Destroyer::Doom(*entity);
}

void Destroy(const Ref<Entity>& entity, float delay)
{
    if (entity)
        Destroyer::DoomLater(*entity, delay);
}

void DestroyImmediate(const Ref<Entity>& entity)
{
    if (entity)
        Destroyer::DestroyNow(*entity);
}

}  // namespace engine

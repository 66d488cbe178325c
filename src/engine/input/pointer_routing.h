#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/scene/guarded.h"

namespace engine {

/// The object's enabled components that are a Handler. An object that is inactive or gone has none.
template<class Handler>
List<Ref<Component>> HandlersOn(const Ref<SceneObject>& object)
{
    List<Ref<Component>> handlers;
    if (!object)
        return handlers;
    for (const Ptr<Component>& component : object->ComponentList()) {
        if (base::Cast<Handler>(component.Get()) && component->IsActiveAndEnabled())
            handlers.Add(component);
    }
    return handlers;
}

/// The object itself or its nearest ancestor that has an enabled Handler, or none.
template<class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> object)
{
    while (object && HandlersOn<Handler>(object).IsEmpty())
        object = object->Parent();
    return object;
}

/// Calls the method of every enabled Handler on the object.
template<class Handler, class... Parameters, class... Args>
void SendTo(const Ref<SceneObject>& object, void (Handler::*method)(Parameters...), Args&&... args)
{
    for (const Ref<Component>& handler : HandlersOn<Handler>(object)) {
        if (handler)
            Guarded("a pointer event", handler.Get(), [&] { (handler.As<Handler>().Get()->*method)(args...); });
    }
}

/// The object that has the keyboard, or none. A press on anything outside it clears the selection.
Ref<SceneObject> SelectedObject();
void SetSelectedObject(const Ref<SceneObject>& object);

}  // namespace engine

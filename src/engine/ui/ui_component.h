#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// A component that works on its object's rectangle, and gives the object one when it has none.
class UiComponent : public Component {
public:
    Ref<engine::RectTransform> RectTransform() const { return engine::RectTransform::Of(Object()); }

protected:
    void OnCreated() override { engine::RectTransform::Of(Object()); }

    /// Stores a value that the layout depends on.
    template<class T>
    void SetForLayout(T& member, const T& value)
    {
        if (member == value)
            return;
        member = value;
        InvalidateLayout();
    }

    void InvalidateLayout();
};

/// The object's first enabled T, or null. It allocates nothing, for the walks of every frame. Do not store it.
template<class T>
T* FindEnabled(const SceneObject& object)
{
    for (const Ptr<Component>& component : object.ComponentList()) {
        T* found = base::Cast<T>(component.Get());
        if (found && component.Get()->IsEnabled())
            return found;
    }
    return nullptr;
}

}  // namespace engine

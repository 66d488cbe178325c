#pragma once

#include "engine/scene/scene_object.h"

namespace QEL::Stavik::DynamicAI::AIUtility {

/// Every template among the built-in resources under that path, by name.
List<Ref<SceneObject>> LoadTemplates(std::string_view path);

/// The T of each of those templates that has one.
template<class T>
List<Ref<T>> Load(std::string_view path)
{
    List<Ref<T>> components;
    for (const Ref<SceneObject>& original : LoadTemplates(path)) {
        if (const Ref<T> component = original->GetComponent<T>())
            components.Add(component);
    }
    return components;
}

}  // namespace QEL::Stavik::DynamicAI::AIUtility

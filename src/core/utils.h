#pragma once

#include "base/date_time.h"
#include "engine/scene/scene_object.h"

#include <iosfwd>
#include <span>

/// Searches in the scene's hierarchy, and small routines on streams, digests and times.
namespace QEL::Stavik::Utils {

/// Searches the container and then its descendants, depth first; without a container, all active objects.
Ref<SceneObject> FindSceneObject(
    std::string_view name, const Ref<SceneObject>& container = {}, bool findInactive = false);

/// These two give the nearest such ancestor, never the object itself.
Ref<SceneObject> FindParentWithTag(const Ref<SceneObject>& childObject, std::string_view tag);

template<class T>
Ref<SceneObject> FindParentWithComponent(const Ref<SceneObject>& childObject)
{
    Ref<SceneObject> ancestor = childObject->Parent();
    while (ancestor && !ancestor->GetComponent<T>())
        ancestor = ancestor->Parent();
    return ancestor;
}

/// Adds a T unless the object has one. `Entity::GetOrAddComponent` also returns it.
template<class T>
void RegisterComponent(const Ref<SceneObject>& object)
{
    object->GetOrAddComponent<T>();
}

/// Sets every descendant's own flag too, parents first.
void ToggleActiveRecursively(const Ref<SceneObject>& trans, bool state);
void SetLayer(const Ref<SceneObject>& trans, int layer, bool includeChildren = true);

/// Reads a little-endian 32-bit byte count, then that much UTF-8 text. Throws when the stream ends inside the count.
std::string ReadCustomString(std::istream& reader);
/// Copies through the buffer, and stops early when the source runs dry.
void CopyToStream(std::istream& src, std::ostream& dst, std::span<char> buffer, int64_t numBytes);

/// Whole seconds, rounded down.
double ConvertToUnixTimestamp(base::DateTime date);
/// Of the text as ASCII: every other character counts as a question mark.
std::string MD5Hash(std::string_view text);

/// Fits the buttons, text fields and scrollbars of the developers' screens to the screen's width.
void DebugFontUpdate();

}  // namespace QEL::Stavik::Utils

namespace Utils = QEL::Stavik::Utils;

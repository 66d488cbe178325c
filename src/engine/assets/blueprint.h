#pragma once

#include "engine/assets/content_index.h"
#include "engine/assets/content_reader.h"
#include "engine/scene/component.h"

#include <memory>

namespace engine {

/// One object of a template, with all that the template and those it uses say about it.
/// It points into the parsed files, and only lives while the template is built.
struct Blueprint {
    struct Part {
        const base::TypeInfo* Type = nullptr;
        /// What follows the '#' that tells two components of a class apart.
        std::string Label;
        /// Where its class was named.
        const base::Json* Place = nullptr;
        ContentReader::Fields Fields;
        Ref<Component> Built;
    };

    /// The descendants at a path such as "Title" or "Frame/Title", where each step may skip levels and may end in '*'.
    /// Those that `file` names come first, and then the nearest.
    List<Blueprint*> FindBelow(std::string_view path, std::string_view file = {}) const;
    Blueprint* FindChild(std::string_view name) const;
    Blueprint& AddChild(std::string name);
    void RemoveChild(const Blueprint& child);
    void MoveBefore(const Blueprint& sibling);

    std::string Name;
    Blueprint* Parent = nullptr;
    std::vector<std::unique_ptr<Blueprint>> Children;
    std::vector<Part> Parts;
    /// The object's own settings, such as `position` and `active`.
    ContentReader::Fields Settings;
    /// The short keys that it offers to those who use it.
    ContentReader::Fields Keys;
    /// The descendant that takes the children of those who use it.
    const base::Json* Slot = nullptr;
    List<std::string_view> NamedIn;
    Ref<SceneObject> Built;
};

/// Follows the file's `use`s and applies its changes to them. Throws with file and line.
std::unique_ptr<Blueprint> DraftBlueprint(const ContentFile& file);

}  // namespace engine

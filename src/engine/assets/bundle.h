#pragma once

#include "engine/assets/content.h"

namespace engine {

/// A folder of content/bundles, as a whole. Its assets are named by "assets/bundles/" and their id.
class Bundle : public base::Object {
public:
    static constexpr std::string_view PathPrefix = "assets/bundles/";

    /// Empty when there is no such folder.
    static Ptr<Bundle> Open(std::string_view name);

    explicit Bundle(List<const ContentFile*> files);

    /// In lower case and sorted; a template's ends in ".prefab".
    List<std::string> AssetNames() const;
    /// Empty when the bundle has no such asset.
    Ptr<base::Object> Load(std::string_view path, const std::type_info& wanted = typeid(base::Object)) const;
    /// Each asset with its own name, in the order of `AssetNames`.
    List<std::pair<std::string, Ptr<base::Object>>> LoadAll() const;
    /// Forgets every asset that was taken from it, and destroys the templates.
    void UnloadAll();

private:
    List<const ContentFile*> _files;
};

/// Loads from content/resources, or any other folder outside the bundles. Empty when there is no such asset.
Ptr<base::Object> LoadResource(std::string_view path, const std::type_info& wanted = typeid(base::Object));

}  // namespace engine

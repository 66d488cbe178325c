#pragma once

#include "base/value.h"
#include "engine/scene/scene_object.h"

#include <typeinfo>

namespace base {
class Json;
}

namespace engine {

class ContentFile;

/// Loads assets by id; docs/content.md has the formats. One id always gives the same object.
/// An id is a path in any case, with or without the file's ending. Main thread only.
namespace Content {

/// What ids and bundle listings call the files of templates, which end in ".yaml".
inline constexpr std::string_view TemplateExtension = ".prefab";

/// The file that the id names among those that can give such a class, or null.
const ContentFile* Locate(std::string_view id, const std::type_info& wanted = typeid(base::Object));
/// Empty when there is none. Throws when it is malformed.
Ptr<base::Object> Read(std::string_view id, const std::type_info& wanted = typeid(base::Object));
/// Like `Read`, but logs what is wrong with a malformed asset and gives nothing.
Ptr<base::Object> Load(std::string_view id, const std::type_info& wanted = typeid(base::Object));
/// For an id that content gives: throws, with the id's file and line, when there is no such asset.
Ptr<base::Object> Require(const base::Json& id, const std::type_info& wanted);

/// Empty when the asset is of another class.
template<class T>
Ptr<T> As(const Ptr<base::Object>& asset)
{
    return {base::Unbox<T>(asset.Get()), asset.Get()};
}

template<class T>
Ptr<T> Load(std::string_view id)
{
    return As<T>(Load(id, typeid(T)));
}

template<class T>
Ptr<T> Require(const base::Json& id)
{
    return base::Value(Require(id, typeid(T))).As<Ptr<T>>();
}

/// A template is an object outside every scene: code may read and write it, and none of its hooks ever runs.
Ref<SceneObject> Template(std::string_view id);

/// Whether the object was loaded from a file of its own. Clones share such objects.
bool IsAsset(const base::Object& object);
/// Forgets what was loaded from the file. A template is destroyed.
void Unload(const ContentFile& file);
/// Forgets the assets that nothing holds. Templates stay, because they are held by `Ref`.
void UnloadUnused();

}  // namespace Content

}  // namespace engine

#pragma once

#include "engine/assets/blueprint.h"

namespace engine {

/// Builds the detached objects that a template file describes. Every mistake throws, with its file and line.
class TemplateBuilder : private ContentReader {
public:
    /// Makes the objects and their components, so that they can be referred to.
    explicit TemplateBuilder(const ContentFile& file);
    /// Destroys what was not finished.
    ~TemplateBuilder() override;

    Ref<SceneObject> Root() const { return _root->Built; }
    /// Reads the components' fields, and hands the root over.
    Ref<SceneObject> Finish();

private:
    void MakeObjects(Blueprint& object);
    void ApplySettings(const Blueprint& object);
    void ReadComponents(const Blueprint& object);

    bool Intercept(const base::Json& json, void* address, const base::TypeInfo& type) override;
    void ReadReference(const base::Json& name, void* reference, const base::TypeInfo& type) override;
    void ReadListener(const base::Json& call, void* event, const base::TypeInfo& type) override;
    bool Bind(const base::FieldInfo& field, void* record) override;

    /// The objects that a name may mean to the component being read: below it first, then ever further out.
    List<const Blueprint*> Resolve(std::string_view path, std::string_view file) const;

    std::unique_ptr<Blueprint> _root;
    const Blueprint* _object = nullptr;
    const Blueprint::Part* _part = nullptr;
};

}  // namespace engine

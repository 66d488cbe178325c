#pragma once

#include "engine/scene/component.h"
#include "platform/guid.h"

/// Gives a template a stable GUID, by which its clones find it again.
class TemplatePointer : public Component {
public:
    static void Describe(base::Type<TemplatePointer>& type);

    /// Lists the pointers on the templates that are loaded by now.
    static void BuildTemplatePointers(bool ForceRebuild = false);

    /// Empty when no listed template has this GUID.
    Ref<SceneObject> GetTemplate();
    bool Is(const Ref<TemplatePointer>& other);

    /// Throws when the text is no GUID.
    void BuildGUIDIfNecessary();
    void GenerateGUID();
    std::string GetGUIDAsString() { return Guid().ToText(); }
    bool IsGUIDEmpty() { return Guid().IsEmpty(); }

    std::string m_GUIDSerialized = platform::Guid().ToText();

private:
    void OnCreated() override;

    const platform::Guid& Guid();

    platform::Guid m_GUID;
    Ref<SceneObject> _template;
};

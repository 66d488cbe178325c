/*
 * Finds the template behind a clone by comparing GUIDs with one shared list of pointers. The list
 * is built on first use and kept until a forced rebuild or shutdown. Each pointer parses its
 * serialized text when first needed and remembers the template it found.
 */
#include "core/template_pointer.h"

#include "base/type.h"
#include "engine/assets/content.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"

namespace {

std::optional<List<Ref<TemplatePointer>>> onTemplates;

const engine::ShutdownStep ForgetPointers{[] { onTemplates.reset(); }};

}  // namespace

void TemplatePointer::Describe(base::Type<TemplatePointer>& type)
{
    type.Base<Component>().Field("m_GUIDSerialized", &TemplatePointer::m_GUIDSerialized);
}

void TemplatePointer::BuildTemplatePointers(bool ForceRebuild)
{
    if (onTemplates && !ForceRebuild)
        return;
    onTemplates.emplace();
    for (const Ref<SceneObject>& root : engine::Scene::DetachedRoots()) {
        if (engine::Content::IsAsset(*root))
            onTemplates->AddRange(root->GetComponentsInChildren<TemplatePointer>(IncludeInactive));
    }
    // The list is filled before any text is parsed, so a bad text throws from here with the list
    // already in place.
    for (const Ref<TemplatePointer>& pointer : *onTemplates)
        pointer->BuildGUIDIfNecessary();
}

Ref<SceneObject> TemplatePointer::GetTemplate()
{
    // Templates load when first asked for, so this one may be younger than the list.
    for (const bool rebuild : {false, true}) {
        // The first round searches the list as it stands; only if that finds nothing does the
        // second pay for a rebuild.
        if (_template)
            break;
        BuildTemplatePointers(rebuild);
        if (const auto match = onTemplates->Find([this](const Ref<TemplatePointer>& other) { return Is(other); }))
            _template = match->Object();
    }
    return _template;
}

bool TemplatePointer::Is(const Ref<TemplatePointer>& other)
{
    // A listed template may be gone since the list was built, so an empty reference counts as no
    // match.
    return other && Guid() == other->Guid();
}

void TemplatePointer::BuildGUIDIfNecessary()
{
    // Once `m_GUID` is set, a later change to the text alone is not taken up. GenerateGUID sets
    // both.
    if (!m_GUID.IsEmpty())
        return;
    const std::optional<platform::Guid> parsed = platform::Guid::Parse(m_GUIDSerialized);
    if (!parsed)
        throw base::Error("\"" + m_GUIDSerialized + "\" is no GUID");
    m_GUID = *parsed;
}

void TemplatePointer::GenerateGUID()
{
    m_GUID = platform::Guid::New();
    m_GUIDSerialized = m_GUID.ToText();
}

void TemplatePointer::OnCreated()
{
    BuildTemplatePointers();
    BuildGUIDIfNecessary();
}

const platform::Guid& TemplatePointer::Guid()
{
    BuildGUIDIfNecessary();
    return m_GUID;
}

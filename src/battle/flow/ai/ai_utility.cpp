/*
 * Collects the templates that lie under a resource path. The path is lowercased for the index,
 * files of other stores are passed over, and a file that yields no template is left out, so
 * callers get no empty entries.
 */
#include "battle/flow/ai/ai_utility.h"

#include "base/text.h"
#include "engine/assets/content.h"
#include "engine/assets/content_index.h"

namespace QEL::Stavik::DynamicAI::AIUtility {

List<Ref<SceneObject>> LoadTemplates(std::string_view path)
{
    List<Ref<SceneObject>> templates;
    for (const engine::ContentFile* file : engine::ContentIndex::Files(base::ToLower(path))) {
        if (file->Store() != engine::ContentStore::Resources)
            continue;
        if (const Ref<SceneObject> original = engine::Content::Template(file->Key()))
            templates.Add(original);
    }
    return templates;
}

}  // namespace QEL::Stavik::DynamicAI::AIUtility

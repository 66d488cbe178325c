#include "engine/assets/layers.h"

#include "engine/assets/content_index.h"

namespace engine {

std::optional<int> LayerNamed(std::string_view name)
{
    const ContentFile* file = ContentIndex::Find("layers.yaml");
    const base::Json* layer = file ? file->Yaml().Find(name) : nullptr;
    return layer ? std::optional(layer->AsInt()) : std::nullopt;
}

}  // namespace engine

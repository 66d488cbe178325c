/*
 * Looks up layer numbers by name in a content file, and keeps an answer until the content's
 * revision changes.
 */
#include "engine/assets/layers.h"

#include "engine/assets/content_index.h"

#include <utility>

namespace engine {

std::optional<int> LayerNamed(std::string_view name)
{
    const ContentFile* file = ContentIndex::Find("layers.yaml");
    const base::Json* layer = file ? file->Yaml().Find(name) : nullptr;
    return layer ? std::optional(layer->AsInt()) : std::nullopt;
}

std::optional<int> NamedLayer::Get() const
{
    // Exchange stores the new revision while comparing the old, so a missing layer is remembered
    // too and not searched for again.
    if (const std::uint64_t now = ContentIndex::Revision(); std::exchange(_revision, now) != now)
        _layer = LayerNamed(_name);
    return _layer;
}

}  // namespace engine

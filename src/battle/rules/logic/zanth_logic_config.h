#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace ZANTHLogic {

/// How a data editor tints triggers and conditions. No battle uses it.
class ZANTHLogicConfig : public Component {
public:
    static constexpr char TRIGGER_LAYOUT[] = "trigger_layout";
    static constexpr char CONDITION_LAYOUT[] = "condition_layout";

    static void Describe(base::Type<ZANTHLogicConfig>& type);

    static Ref<ZANTHLogicConfig> GetConfig();
    /// A column of the developers' interface on the colour of that layout.
    static void BeginBackgroundColor(std::string_view id, const Ref<ZANTHLogicConfig>& config);
    static void EndBackgroundColor();

    /// None for an id that names no layout.
    Ptr<engine::Texture> GetTexture(std::string_view id) const;

    engine::Color TriggerBackgroundColor;
    engine::Color ConditionBackgroundColor;
};

}  // namespace ZANTHLogic

/*
 * Keeps the editor's colours in a permanently loaded asset and paints them behind panels.
 * BeginBackgroundColor turns the layout's colour into a texture and opens a debug panel on it,
 * which EndBackgroundColor must then close.
 */
#include "battle/rules/logic/zanth_logic_config.h"

#include "base/type.h"
#include "core/asset_manager.h"
#include "engine/ui/debug_gui.h"

namespace ZANTHLogic {

void ZANTHLogicConfig::Describe(base::Type<ZANTHLogicConfig>& type)
{
    type.Base<Component>()
        .Field("TriggerBackgroundColor", &ZANTHLogicConfig::TriggerBackgroundColor)
        .Field("ConditionBackgroundColor", &ZANTHLogicConfig::ConditionBackgroundColor);
}

Ref<ZANTHLogicConfig> ZANTHLogicConfig::GetConfig()
{
    const auto settings = AssetManager::Instance()->LoadAsset("Configs/ZANTHLogicConfig", AssetStorage::PERMANENT);
    return settings->GetComponent<ZANTHLogicConfig>();
}

void ZANTHLogicConfig::BeginBackgroundColor(std::string_view id, const Ref<ZANTHLogicConfig>& config)
{
    DebugGui::BeginPanel(config->GetTexture(id));
}

void ZANTHLogicConfig::EndBackgroundColor()
{
    DebugGui::End();
}

// Builds a new texture on each call, so a colour changed in the config shows the next time a panel
// begins.
Ptr<engine::Texture> ZANTHLogicConfig::GetTexture(std::string_view id) const
{
    if (id != TRIGGER_LAYOUT && id != CONDITION_LAYOUT)
        return {};
    const engine::Color color = id == TRIGGER_LAYOUT ? TriggerBackgroundColor : ConditionBackgroundColor;
    return New<engine::Texture>(platform::Bitmap(2, 2, engine::ToPixel(color)));
}

}  // namespace ZANTHLogic

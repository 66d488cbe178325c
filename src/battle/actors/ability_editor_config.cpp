/*
 * Holds one background colour per editor section and paints panels with it. A single table ties
 * each section's layout id to its field name and colour member. Describe walks the table to
 * register the fields, and GetTexture searches it to turn an id into a small texture.
 * BeginBackgroundColor and EndBackgroundColor wrap the drawing of a section and must be called in
 * pairs.
 */
#include "battle/actors/ability_editor_config.h"

#include "base/type.h"
#include "engine/assets/content.h"
#include "engine/ui/debug_gui.h"

namespace {

using Config = AbilityEditorConfig;

struct Section {
    std::string_view LayoutId;
    std::string_view FieldName;
    // A pointer to member, so the table can be constant and still read the colour of whichever
    // config it is applied to.
    Color Config::* Background;
};

// A new colour needs a row here, or it is neither registered nor found. Layout ids must differ,
// because the search stops at the first match.
constexpr Section Sections[] = {
    {"activation_triggers_layout", "ActivationTriggersBackgroundColor", &Config::ActivationTriggersBackgroundColor},
    {"gameplay_settings_layout", "GameplaySettingsBackgroundColor", &Config::GameplaySettingsBackgroundColor},
    {"animation_settings_layout", "AnimationSettingsBackgroundColor", &Config::AnimationSettingsBackgroundColor},
    {"empower_settings_layout", "EmpowerSettingsBackgroundColor", &Config::EmpowerSettingsBackgroundColor},
    {"combo_settings_layout", "ComboSettingsBackgroundColor", &Config::ComboSettingsBackgroundColor},
    {"property_settings_layout", "PropertySettingsBackgroundColor", &Config::PropertySettingsBackgroundColor},
    {"ecfx_settings_layout", "ECFXSettingsBackgroundColor", &Config::ECFXSettingsBackgroundColor},
    {"property_dependencies_layout", "PropertyDependenciesBackgroundColor",
        &Config::PropertyDependenciesBackgroundColor},
    {"property_activation_layout", "PropertyActivationBackgroundColor", &Config::PropertyActivationBackgroundColor},
    {"property_deactivation_layout", "PropertyDeactivationBackgroundColor",
        &Config::PropertyDeactivationBackgroundColor},
    {"property_gameplay_layout", "PropertyGameplayBackgroundColor", &Config::PropertyGameplayBackgroundColor},
    {"property_animation_layout", "PropertyAnimationBackgroundColor", &Config::PropertyAnimationBackgroundColor},
    {"property_ecfx_activation_layout", "PropertyECFXActivationBackgroundColor",
        &Config::PropertyECFXActivationBackgroundColor},
    {"property_ecfx_deactivation_layout", "PropertyECFXDeactivationBackgroundColor",
        &Config::PropertyECFXDeactivationBackgroundColor},
    {"property_title_layout", "PropertyTitleBackgroundColor", &Config::PropertyTitleBackgroundColor},
};

}  // namespace

void AbilityEditorConfig::Describe(base::Type<AbilityEditorConfig>& type)
{
    type.Base<Component>();
    for (const Section& section : Sections)
        type.Field(section.FieldName, section.Background);
}

// Returns the component of the template itself, not of a copy. The template has to exist, as the
// result is used without a test.
Ref<AbilityEditorConfig> AbilityEditorConfig::GetConfig()
{
    return engine::Content::Template("Configs/AbilityEditorConfig")->GetComponent<AbilityEditorConfig>();
}

Ptr<engine::Texture> AbilityEditorConfig::GetTexture(std::string_view id) const
{
    const auto section = std::ranges::find(Sections, id, &Section::LayoutId);
    if (section == std::end(Sections))
        return {};
    // Builds a new 2 by 2 texture on every call, so a changed colour shows the next time the
    // section is drawn.
    return New<engine::Texture>(platform::Bitmap(2, 2, engine::ToPixel(this->*section->Background)));
}

// The config must not be null. An id that names no section still opens a panel, with a null
// texture, so the matching end call is needed then too.
void AbilityEditorConfig::BeginBackgroundColor(std::string_view id, const Ref<AbilityEditorConfig>& config)
{
    DebugGui::BeginPanel(config->GetTexture(id));
}

void AbilityEditorConfig::EndBackgroundColor()
{
    DebugGui::End();
}

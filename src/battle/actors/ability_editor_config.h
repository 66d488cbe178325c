#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

/// The background colours of the sections in which a data editor shows an ability and its effects.
class AbilityEditorConfig : public Component {
public:
    static void Describe(base::Type<AbilityEditorConfig>& type);

    static Ref<AbilityEditorConfig> GetConfig();
    /// Opens a column of the developers' interface in the section's colour.
    static void BeginBackgroundColor(std::string_view id, const Ref<AbilityEditorConfig>& config);
    static void EndBackgroundColor();

    /// None for an id that names no section.
    Ptr<engine::Texture> GetTexture(std::string_view id) const;

    Color ActivationTriggersBackgroundColor;
    Color GameplaySettingsBackgroundColor;
    Color AnimationSettingsBackgroundColor;
    Color EmpowerSettingsBackgroundColor;
    Color ComboSettingsBackgroundColor;
    Color PropertySettingsBackgroundColor;
    Color ECFXSettingsBackgroundColor;
    Color PropertyDependenciesBackgroundColor;
    Color PropertyActivationBackgroundColor;
    Color PropertyDeactivationBackgroundColor;
    Color PropertyGameplayBackgroundColor;
    Color PropertyAnimationBackgroundColor;
    Color PropertyECFXActivationBackgroundColor;
    Color PropertyECFXDeactivationBackgroundColor;
    Color PropertyTitleBackgroundColor;
};

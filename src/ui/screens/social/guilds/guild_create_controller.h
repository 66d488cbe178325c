#pragma once

#include <optional>

#include "base/delegate.h"
#include "client/data/model/progress/guild.h"
#include "client/data/tables/localization_data.h"
#include "ui/framework/windows/window_controller.h"

namespace engine {
class Image;
class Text;
}

namespace UI {

class ArrowListSelectorWidget;
class ArrowNumberSelectorWidget;
class TextInputWidgetController;
class TextValidationController;

/// The form that founds a guild: its name, description, join type, trophy floor, badge and location, for a price in
/// essence.
class GuildCreateController : public WindowController {
public:
    static void Describe(base::Type<GuildCreateController>& type);

    /// `onCreate` gets the new guild, and the form closes.
    void Init(Delegate<Ptr<Guild>> onCreate);

    void OnBrowseIcons();
    void OnBrowseLocation();
    void CreateGuild();
    void GuildNameChanged();
    void SelectIcon(const std::string& iconId);
    void SelectLocation(const Ptr<LocalizationData>& data);

    /// The price in essence.
    static int Price();

    Ref<TextInputWidgetController> GuildName;
    Ref<TextInputWidgetController> GuildDescription;
    Ref<ArrowListSelectorWidget> GuildType;
    Ref<ArrowNumberSelectorWidget> MinimumTrophies;
    Ref<engine::Image> BadgeIcon;
    Ref<engine::Text> GuildLocationText;
    Ref<engine::Text> CreateButtonText;
    Ref<TextValidationController> GuildNameValidator;

private:
    std::optional<std::string> _iconSelected;
    std::optional<std::string> _locationSelected;
    Delegate<Ptr<Guild>> _onCreate;
    List<GuildTypes> _guildTypeDict;
};

}  // namespace UI

/*
 * Runs the window that founds a guild: it gathers the name, type, badge, location and other
 * settings, checks the name and the player's funds, and sends the guild to the service. Init fills
 * the selectors and stores the callback, so it must run before CreateGuild. The badge and location
 * pickers are popups whose choices return through SelectIcon and SelectLocation. On success the
 * guild from the answer goes to the callback and the window closes; on failure it stays open.
 */
#include "ui/screens/social/guilds/guild_create_controller.h"

#include "base/format.h"
#include "base/log.h"
#include "base/type.h"
#include "client/client_manager.h"
#include "client/data/constants/data_constants.h"
#include "client/data/constants/template_paths.h"
#include "client/data/gamedata_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/services/guild_service.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/widgets/buttons/arrow_list_selector_widget.h"
#include "ui/framework/widgets/buttons/arrow_number_selector_widget.h"
#include "ui/framework/widgets/text/text_input_widget_controller.h"
#include "ui/framework/widgets/text/text_validation_controller.h"
#include "ui/framework/windows/alert.h"
#include "ui/framework/windows/windows_manager.h"
#include "ui/screens/hub/store/upsell_popup_controller.h"
#include "ui/screens/social/guilds/guild_badge_selection_controller.h"
#include "ui/screens/social/guilds/guilds_location_selection_controller.h"

using namespace ConstantsManager;

namespace UI {

namespace {

// The upper end of the trophy selector, which begins at 0.
constexpr int MostTrophies = 250000;
constexpr auto EssenceTag = "<sprite=\"currency\" index=0>";
/// The badge of a guild whose founder chose none.
constexpr auto DefaultBadge = "guild_icon_default";

}  // namespace

void GuildCreateController::Describe(base::Type<GuildCreateController>& type)
{
    using Self = GuildCreateController;
    type.Base<WindowController>()
        .Field("GuildName", &Self::GuildName)
        .Field("GuildDescription", &Self::GuildDescription)
        .Field("GuildType", &Self::GuildType)
        .Field("MinimumTrophies", &Self::MinimumTrophies)
        .Field("BadgeIcon", &Self::BadgeIcon)
        .OptionalField("GuildLocationText", &Self::GuildLocationText)
        .Field("CreateButtonText", &Self::CreateButtonText)
        .OptionalField("GuildNameValidator", &Self::GuildNameValidator)
        .Method("OnBrowseIcons", &Self::OnBrowseIcons)
        .Method("OnBrowseLocation", &Self::OnBrowseLocation)
        .Method("CreateGuild", &Self::CreateGuild)
        .Method("GuildNameChanged", &Self::GuildNameChanged);
}

int GuildCreateController::Price()
{
    // The button's label, the check of funds and the upsell popup all take the price from here, so
    // they agree.
    return Tables()->Constants->GetIntConstant(DataConstants::GUILD_CREATE_ESSENCE_COST);
}

void GuildCreateController::Init(Delegate<Ptr<Guild>> onCreate)
{
    _onCreate = std::move(onCreate);

    List<std::string> labels;
    // The labels and this list are filled in the same order, so the selector's index finds the
    // type: 0 is OPEN, 1 is ASK_TO_JOIN. Emptying the list first keeps this true if Init runs
    // again.
    _guildTypeDict = {};
    for (const GuildTypes value : {GuildTypes::OPEN, GuildTypes::ASK_TO_JOIN}) {
        // A type added to the loop also needs a localized text under this prefix and its enum
        // name.
        labels.Add(Localize("ID_GUILD_TYPE_" + EnumName(value)));
        _guildTypeDict.Add(value);
    }
    GuildType->Init(std::move(labels));
    MinimumTrophies->Init(0, MostTrophies, 0);

    // The first location is chosen in advance. If the table is missing or empty, none is selected
    // and CreateGuild sends an empty region.
    if (const auto& locations = Tables()->GuildLocations; locations && !locations->Items.IsEmpty())
        SelectLocation(locations->Items.front());

    CreateButtonText->SetText(base::Format(Localize("ID_BUTTON_GUILD_CREATE"), EssenceTag, Price()));

    const Ptr<ConstantWrapper> constants = Tables()->Constants;
    // One maximum serves both the validator and the input field, so the field does not take a name
    // longer than the validator allows.
    const int longest = constants->GetGuildNameMaxLength();
    if (GuildNameValidator) {
        GuildNameValidator->Init({.RegexPattern = constants->GetGuildNameRegexExpression(),
            .MinCharacters = constants->GetGuildNameMinLength(),
            .MaxCharacters = longest});
    }
    if (GuildName) {
        GuildName->SetMaxText(longest);
        GuildName->RegisterOnValueChanged({this, &GuildCreateController::GuildNameChanged});
    }
}

void GuildCreateController::GuildNameChanged()
{
    // Both widgets are tested because Init also allows for either being absent. The validator gets
    // the typed text here, and CreateGuild later asks it for the verdict.
    if (GuildName && GuildNameValidator)
        GuildNameValidator->OnValueChanged(GuildName->GetCurrentText());
}

void GuildCreateController::OnBrowseIcons()
{
    if (const auto picker
        = WindowsManager::Open<GuildBadgeSelectionController>(CM::GUILDS_BADGE_SELECT_SCREEN_TEMPLATE, UILayer::POPUP))
        picker->Init({this, &GuildCreateController::SelectIcon});
}

void GuildCreateController::SelectIcon(const std::string& iconId)
{
    // The id is kept even if its sprite fails to load, so the choice that is sent does not depend
    // on the picture.
    _iconSelected = iconId;
    if (const auto badge = UIManager::LoadSprite(CM::GUILDS_ICONS_DIR + iconId))
        BadgeIcon->SetSprite(badge);
}

void GuildCreateController::OnBrowseLocation()
{
    if (const auto picker = WindowsManager::Open<GuildsLocationSelectionController>(
            CM::GUILDS_LOCATION_SELECT_SCREEN_TEMPLATE, UILayer::POPUP))
        picker->Init({this, &GuildCreateController::SelectLocation}, false);
}

void GuildCreateController::SelectLocation(const Ptr<LocalizationData>& data)
{
    // The ID is what CreateGuild sends as the region; the Text is a localization key and serves
    // only for display.
    _locationSelected = data->ID;
    if (GuildLocationText)
        GuildLocationText->SetText(Localize(data->Text));
}

void GuildCreateController::CreateGuild()
{
    // The name is checked before the funds, so a player with an invalid name is not sent to the
    // upsell popup first.
    if (GuildNameValidator && !GuildNameValidator->IsValid()) {
        return Alert::Show({.Title = Localize("ID_GLOBAL_ERROR"),
            .Message = Localize("ID_ERROR_INVALID_GUILD_NAME"),
            .UILayer = UILayer::POPUP});
    }
    // With a price of 1000, a balance of 999 opens the popup and 1000 goes through. The popup's
    // callback runs CreateGuild from the top, so name and balance are checked again. Nothing is
    // deducted here; the balance is only compared.
    if (ClientManager::Instance()->UserStat()->SoftCurrency < Price()) {
        return UpsellPopupController::Open()->Init(
            UpsellState::UseOtherCurrency, false, Price(), WhileAlive(this, [this] { CreateGuild(); }));
    }

    const auto guild = New<Guild>();
    // The name that the founder typed travels in the ID field.
    guild->ID = GuildName ? GuildName->GetCurrentText() : "";
    // An index outside the list falls back to OPEN.
    guild->_guildType = static_cast<int>(_guildTypeDict.HasIndex(GuildType->GetCurrentIndex())
            ? _guildTypeDict[GuildType->GetCurrentIndex()]
            : GuildTypes::OPEN);
    guild->Message = GuildDescription ? GuildDescription->GetCurrentText() : "";
    // The default id lacks the prefix that the picker filters by, so it is used only when no badge
    // was chosen and is not offered there.
    guild->Icon = _iconSelected.value_or(DefaultBadge);
    guild->MinPoints = MinimumTrophies->GetCurrentAmount();
    guild->Region = _locationSelected.value_or("");
    ClientManager::Instance()->GuildService()->CreateGuild(
        guild, BusyUntil(this, [this](Ptr<ResponseError> error, Ptr<GuildInfoResponse> answer) {
            // An answer without a guild counts as a failure too, because the callback is handed
            // that guild.
            if (error || !answer || !answer->Guild) {
                base::LogError("Error creating guild!");
                return;
            }
            // The callback may itself bring this window down, so the window is tested again before
            // it closes.
            _onCreate(answer->Guild);
            if (IsAlive())
                Close();
        }));
}

}  // namespace UI

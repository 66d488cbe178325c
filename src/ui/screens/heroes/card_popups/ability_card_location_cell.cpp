/*
 * Fills one cell in the list of places where a card is found. `Init` stores the location and the
 * click callback, turns a campaign node or the gacha into a `CellConfig`, and lets `SetupCell` put
 * that on the widgets. A click hands the stored location back through the callback, so the cell
 * itself decides nothing about where the player goes.
 */
#include "ui/screens/heroes/card_popups/ability_card_location_cell.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/battle/battle_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/campaign_manager.h"
#include "ui/battle/cards/ability_cell_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/progress/star_rating_widget_controller.h"

namespace UI {
namespace {

namespace CM = ConstantsManager::CM;
using CellConfig = AbilityCardLocationCell::CellConfig;

// Reads the player's progress at the moment of the call, so the lock and the stars are as fresh as
// the cell's last `Init`.
CellConfig NodeCell(const CampaignData& row)
{
    const Ref<CampaignManager> progress = CampaignManager::Instance();
    const Ptr<BattleData> battle = row.GetBattle();
    return {
        .ImagePath = battle ? Format("{0}icon_quest_{1}", CM::QUEST_ICONS_DIR, battle->SceneID) : "",
        .Unlocked = progress->IsNodeUnlocked(row.Chapter, row.Difficulty, row.Node),
        .StarRating = progress->GetNodeStars(row.Chapter, row.Difficulty, row.Node),
        .TitleText = Format(Localize("ID_2_1_1_CHAPTER"), row.Chapter),
        .SubtitleText = row.GetLocalizedName(),
        .EnergyText = Format(CM::INLINE_CURRENCY_TEXT, CM::INLINE_CURRENCY_ENERGY) + std::to_string(row.EnergyRequired),
    };
}

// The rating keeps its default of -1, which `SetupCell` never passes on, since it sets stars in
// campaign mode only.
CellConfig GachaCell()
{
    return {
        .ImagePath = "UI/CommonIcons/Quests/icon_quest_pool_of_wonders",
        .Unlocked = true,
        .TitleText = Localize("ID_HUB_POOLOFWONDERS"),
        .SubtitleText = Localize("ID_7_3_1_LOCATIONS_GACHA_CELL_DESCRIPTION"),
    };
}

}  // namespace

void AbilityCardLocationCell::Describe(base::Type<AbilityCardLocationCell>& type)
{
    using Self = AbilityCardLocationCell;
    type.Base<ScrollViewCell>()
        .Field("LocationImage", &Self::LocationImage)
        .Field("Lock", &Self::Lock)
        .Field("StarsController", &Self::StarsController)
        .Field("ChapterText", &Self::ChapterText)
        .Field("LocationNameText", &Self::LocationNameText)
        .Field("EnergyText", &Self::EnergyText)
        .Field("EnergyGroup", &Self::EnergyGroup)
        .OptionalField("AbilityCell", &Self::AbilityCell)
        .Method("OnClickSlot", &Self::OnClickSlot);
}

void AbilityCardLocationCell::Init(
    const LocationSlotConfig& location, const Ptr<Ability>& ability, ClickCallback onClick)
{
    _onAbilityLocationSlotClicked = std::move(onClick);
    _locationConfig = location;
    // `_locationConfig` has to be stored by now, because `SetupCell` takes the mode from it and
    // not from its argument. A campaign slot must carry a row, as it is dereferenced here.
    SetupCell(location.CampaignMode ? NodeCell(*location.LocationData) : GachaCell());
    if (AbilityCell)
        AbilityCell->Init(ability, 0, false);
}

void AbilityCardLocationCell::SetupCell(const CellConfig& config)
{
    ChapterText->SetText(config.TitleText);
    LocationNameText->SetText(config.SubtitleText);
    EnergyText->SetText(config.EnergyText);
    EnergyGroup->SetActive(_locationConfig.CampaignMode);
    // Hiding the stars puts out those that the cell's last node lit.
    StarsController->Object()->SetActive(false);
    StarsController->Object()->SetActive(_locationConfig.CampaignMode);
    // A locked node shows no stars whatever its rating: a rating of 2 is passed as 2 when unlocked
    // and as 0 when locked.
    if (_locationConfig.CampaignMode)
        StarsController->SetStarRatingImmediate(config.Unlocked ? config.StarRating : 0);
    Lock->Object()->SetActive(!config.Unlocked);
    if (const Ptr<engine::Sprite> picture = UIManager::LoadSprite(config.ImagePath))
        LocationImage->SetSprite(picture);
    // Written in both cases, because a reused cell may still be grey from a locked node.
    LocationImage->Desaturation = config.Unlocked ? 0 : 1;
}

void AbilityCardLocationCell::OnClickSlot()
{
    // Calling an empty `std::function` would throw.
    if (_onAbilityLocationSlotClicked)
        _onAbilityLocationSlotClicked(_locationConfig);
}

}  // namespace UI

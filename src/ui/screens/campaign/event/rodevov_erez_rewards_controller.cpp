/*
 * Turns reward tables into one flat list of rows and feeds it to a scroll view, for solo players
 * or for guilds. The type set beforehand decides which tables are read at start, which header is
 * shown and which cell template and component are used. Each tab click rebuilds _rewardsConfig
 * from the cached tables and then marks the view dirty, so the view reads only that list. Guild
 * rewards of an arena season can split further into rank and trophy lists, behind a constant.
 */
#include "ui/screens/campaign/event/rodevov_erez_rewards_controller.h"

#include "base/format.h"
#include "base/type.h"
#include "client/data/constants/data_constants.h"
#include "client/data/constants/template_paths.h"
#include "client/data/localization/localize.h"
#include "client/data/model/progress/campaigns.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/progress/event_data.h"
#include "client/data/tables/social/pvp_league_data.h"
#include "engine/ui/text.h"
#include "ui/framework/widgets/buttons/button_base_controller.h"
#include "ui/screens/campaign/event/rodevov_erez_reward_cell_controller.h"
#include "ui/screens/social/arena/pvp_main_controller.h"
#include "ui/screens/social/leagues/pvp_season_reward_cell_controller.h"

namespace UI {

namespace CM = ConstantsManager::CM;

void RodevovErezRewardsController::Describe(base::Type<RodevovErezRewardsController>& type)
{
    using Self = RodevovErezRewardsController;
    type.Base<WindowController>()
        .Field("RewardScrollView", &Self::RewardScrollView)
        .Field("HeaderText", &Self::HeaderText)
        .Field("SoloTabButton", &Self::SoloTabButton)
        .Field("GuildTabButton", &Self::GuildTabButton)
        .OptionalField("GuildRewardsButtonGroup", &Self::GuildRewardsButtonGroup)
        .OptionalField("RankRewardsButtonDarken", &Self::RankRewardsButtonDarken)
        .OptionalField("TrophyRewardsButtonDarken", &Self::TrophyRewardsButtonDarken)
        .OptionalField("RankRewardsButtonText", &Self::RankRewardsButtonText)
        .OptionalField("TrophyRewardsButtonText", &Self::TrophyRewardsButtonText)
        .OptionalField("RankRewardsButton", &Self::RankRewardsButton)
        .OptionalField("TrophyRewardsButton", &Self::TrophyRewardsButton)
        .Method("OnClickSolo", &Self::OnClickSolo)
        .Method("OnClickGuild", &Self::OnClickGuild)
        .Method("OnRankRewardsButtonPressed", &Self::OnRankRewardsButtonPressed)
        .Method("OnTrophyRewardsButtonPressed", &Self::OnTrophyRewardsButtonPressed);
}

// A missing constant falls back to 0, so the trophy list stays off unless the data sets exactly 1.
bool RodevovErezRewardsController::IsPVPTrophyRewardsEnabled()
{
    return Tables()->Constants->GetIntConstant(ConstantsManager::DataConstants::PVP_TROPHY_REWARDS_ENABLE, 0) == 1;
}

void RodevovErezRewardsController::OnCreated()
{
    WindowController::OnCreated();
    RewardScrollView->SetDelegate(this);
}

// The type must be set before this runs, since the tables are picked here once and the tabs only
// reuse the cached rows. A table that is absent leaves its list empty, and the window then shows
// no rows.
void RodevovErezRewardsController::OnStarted()
{
    WindowController::OnStarted();
    const Ptr<GamedataWrapper> tables = Tables();
    if (_rewardsType == RankRewardsType::PVP) {
        if (tables->PVPSeasonRewards)
            _seasonRewardsData = tables->PVPSeasonRewards->Items;
        if (tables->PVPSeasonTrophiesRewards)
            _seasonTrophiesRewardsData = tables->PVPSeasonTrophiesRewards->Items;
    } else if (tables->RodevovErezRewards) {
        _rewardsData = tables->RodevovErezRewards->Items;
    }
    // Comes after the caching, because it builds the rows at once. It also puts the tabs, the
    // header and the guild button group into a known state.
    OnClickSolo();
}

// Undoes what the guild tab may have changed: the button group is hidden again and the header,
// which that tab can switch off, comes back.
void RodevovErezRewardsController::OnClickSolo()
{
    if (GuildRewardsButtonGroup)
        GuildRewardsButtonGroup->SetActive(false);
    HeaderText->Object()->SetActive(true);
    SoloTabButton->SetState(ButtonState::SELECTED);
    GuildTabButton->SetState(ButtonState::IDLE);
    HeaderText->SetText(Header(false));
    SetUpRewards(false);
}

void RodevovErezRewardsController::OnClickGuild()
{
    GuildTabButton->SetState(ButtonState::SELECTED);
    SoloTabButton->SetState(ButtonState::IDLE);
    HeaderText->SetText(Header(true));
    // The event, and a season without trophy rewards, have a single guild list. The button group
    // is then left hidden, as OnClickSolo set it at start.
    if (_rewardsType != RankRewardsType::PVP || !IsPVPTrophyRewardsEnabled())
        return SetUpRewards(true);

    if (GuildRewardsButtonGroup)
        GuildRewardsButtonGroup->SetActive(true);
    // The rank and trophy buttons take over from the header here, so only one of the two is
    // visible.
    HeaderText->Object()->SetActive(false);
    if (RankRewardsButtonText)
        RankRewardsButtonText->SetText(Localize("ID_SEASON_RANK_REWARDS"));
    if (TrophyRewardsButtonText)
        TrophyRewardsButtonText->SetText(Localize("ID_SEASON_TROPHY_REWARDS"));
    // Opens on rank rewards, which also sets the darkening of both buttons to match.
    SetUpGuildRewards(true);
}

std::string RodevovErezRewardsController::Header(bool forGuild) const
{
    if (_rewardsType == RankRewardsType::RAINBOW_ROAD)
        return Localize(forGuild ? "ID_23_6_RAINBOWREWARDS_GUILDS" : "ID_23_6_RAINBOWREWARDS_SOLO");
    // There may be no season info, in which case the header is formatted with season 0.
    const Ptr<PVPSeasonInfo> season = PVPMainController::SeasonInfo();
    return Format(
        Localize(forGuild ? "ID_17_9_1_HEADER_GUILDS" : "ID_17_9_1_HEADER_SOLO"), season ? season->CurrentSeason : 0);
}

// Builds the rows for every case but the split guild view. Only the fields of the current type are
// filled: SeasonRewards for the arena, Reward for the event. The others keep their defaults.
void RodevovErezRewardsController::SetUpRewards(bool forGuild)
{
    _rewardsConfig.Clear();
    if (_rewardsType == RankRewardsType::PVP) {
        for (const Ptr<PVPSeasonRewardsData>& row : _seasonRewardsData) {
            _rewardsConfig.Add({.Level = row->Level,
                .LevelTo = row->LevelTo,
                .SeasonRewards = forGuild ? row->GuildRewards : row->SoloRewards});
        }
    } else {
        for (const Ptr<RodevovErezRewardsData>& row : _rewardsData) {
            _rewardsConfig.Add({.Level = row->Level,
                .LevelTo = row->LevelTo,
                .Reward = forGuild ? row->GuildReward : row->SoloReward});
        }
    }
    // The open band is taken to be the final row, so the order of the table matters. The check
    // keeps back() off an empty list.
    if (!_rewardsConfig.IsEmpty())
        _rewardsConfig.back().LastCell = true;
    ShowRows();
}

// Serves both guild buttons. The darkening lies over the button that is not chosen, and the list
// is rebuilt from scratch, so pressing the same button twice gives the same result.
void RodevovErezRewardsController::SetUpGuildRewards(bool isRankRewards)
{
    if (RankRewardsButtonDarken)
        RankRewardsButtonDarken->SetActive(!isRankRewards);
    if (TrophyRewardsButtonDarken)
        TrophyRewardsButtonDarken->SetActive(isRankRewards);

    _rewardsConfig.Clear();
    if (isRankRewards) {
        for (const Ptr<PVPSeasonRewardsData>& row : _seasonRewardsData)
            _rewardsConfig.Add({.Level = row->Level, .LevelTo = row->LevelTo, .SeasonRewards = row->GuildRewards});
        if (!_rewardsConfig.IsEmpty())
            _rewardsConfig.back().LastCell = true;
    } else {
        for (const Ptr<PVPSeasonTrophiesRewardsData>& row : _seasonTrophiesRewardsData) {
            // Trophy bounds go into the same Level fields as places, so IsTrophyReward is what
            // tells the cell which kind it holds. A row with Trophies 500 and TrophiesTo 999
            // becomes Level 500, LevelTo 999.
            _rewardsConfig.Add({.Level = row->Trophies,
                .LevelTo = row->TrophiesTo,
                .IsTrophyReward = true,
                .SeasonRewards = row->GuildRewards});
        }
        // The table lists the most trophies first, and that band has no end.
        if (!_rewardsConfig.IsEmpty())
            _rewardsConfig.front().LastCell = true;
    }
    ShowRows();
}

void RodevovErezRewardsController::ShowRows()
{
    RewardScrollView->SetDirty();
}

// Must agree with SetCell: each type's template has to carry the component that SetCell looks up
// for that type.
std::string RodevovErezRewardsController::GetCellPath(int)
{
    return _rewardsType == RankRewardsType::PVP ? CM::PVP_SEASON_REWARDS_CELL_TEMPLATE
                                                : CM::RAINBOW_ROAD_REWARD_CELL_TEMPLATE;
}

void RodevovErezRewardsController::SetCell(int index, const Ref<ScrollViewCell>& cell)
{
    if (_rewardsType == RankRewardsType::PVP) {
        // A cell without the expected component is skipped, and keeps whatever its template shows.
        if (const auto row = cell->GetComponent<PVPSeasonRewardCellController>())
            row->Init(_rewardsConfig[index]);
    } else if (const auto row = cell->GetComponent<RodevovErezRewardCellController>()) {
        row->Init(_rewardsConfig[index]);
    }
}

}  // namespace UI

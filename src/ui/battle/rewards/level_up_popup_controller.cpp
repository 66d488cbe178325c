/*
 * Presents a new level with one of two sets of parts, chosen by whether Init receives a new hero.
 * For a hero, the statistics count up row by row and the might animation follows. For the player,
 * it compares two rows of the experience table, hands the level's rewards to the client data and
 * lists them. The rewards stay locked until the effect reports its end. OnClickNext then leads on
 * to the next window and reports the level.
 */
#include "ui/battle/rewards/level_up_popup_controller.h"

#include "base/format.h"
#include "base/keep.h"
#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/consumables.h"
#include "client/data/localization/localize.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/services/attribution.h"
#include "platform/services/product_analytics.h"
#include "presentation/audio/audio_manager.h"
#include "progression/character_manager.h"
#include "ui/battle/rewards/level_up_stats_display_controller.h"
#include "ui/battle/rewards/node_popup_treasures_controller.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/effects/fx_ui_controller.h"
#include "ui/framework/windows/windows_manager.h"

namespace UI {

namespace {

namespace CM = ConstantsManager::CM;

// A level without a row gives an empty text, as may happen for the level before the first. The tag
// in front of the number is rich text that draws an icon inline.
std::string EnergyText(const Ptr<PlayerExperienceData>& row)
{
    return row ? Format("<sprite=\"currency\" index=1> {0}", row->MaxPVEEnergy) : "";
}

// A missing row and a row without unlocks read the same: the localized word for none. Otherwise
// each unlock gets its own line, with the break put before every line but the first, so none
// trails at the end.
std::string UnlocksText(const Ptr<PlayerExperienceData>& row)
{
    if (!row || row->UnlockIDs.IsEmpty())
        return Localize("ID_ITEM_NONE");

    std::string lines;
    for (const std::string& id : row->UnlockIDs)
        lines += (lines.empty() ? "" : "\n") + Localize(id);
    return lines;
}

}  // namespace

void LevelUpPopupController::Describe(base::Type<LevelUpPopupController>& type)
{
    using Self = LevelUpPopupController;
    type.Base<WindowController>()
        .Field("Level", &Self::Level)
        .OptionalField("Name", &Self::Name)
        .OptionalField("Icon", &Self::Icon)
        .OptionalField("Stats", &Self::Stats)
        .OptionalField("Might", &Self::Might)
        .Field("Row1Color", &Self::Row1Color)
        .Field("Row2Color", &Self::Row2Color)
        .OptionalField("PreviousLevel", &Self::PreviousLevel)
        .OptionalField("CurrentLevel", &Self::CurrentLevel)
        .OptionalField("PreviousEnergy", &Self::PreviousEnergy)
        .OptionalField("CurrentEnergy", &Self::CurrentEnergy)
        .OptionalField("FeaturesUnlocked", &Self::FeaturesUnlocked)
        .OptionalField("RewardsList", &Self::RewardsList)
        .OptionalField("TreasureCanvasGroup", &Self::TreasureCanvasGroup)
        .OptionalField("LevelUpFX", &Self::LevelUpFX)
        .Method("OnClickNext", &Self::OnClickNext);
}

// Opening is more than display: Init goes through ShowTeam to GrantRewards, so each call for a
// level with a row passes its rewards to the client data.
Ref<LevelUpPopupController> LevelUpPopupController::OpenForTeam(int level)
{
    const auto popup = WindowsManager::Open<LevelUpPopupController>(CM::PLAYER_LEVEL_UP_TEMPLATE, UILayer::POPUP);
    popup->Init(level);
    return popup;
}

// If newCharacter is given, oldCharacter must be too, because ShowHero reads its level and might.
void LevelUpPopupController::Init(int level, const Ptr<Character>& oldCharacter, const Ptr<Character>& newCharacter)
{
    Level->SetText(std::to_string(level));
    // Must be set before ShowTeam, which takes the level from this field and not from a parameter.
    currentLevel = level;
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::ON_PLAYER_LEVEL_UP);

    if (newCharacter)
        ShowHero(oldCharacter, newCharacter);
    else
        ShowTeam();
    // Comes last, so that for a player's level the rewards have already been passed to the client
    // data.
    CharacterManager::Instance()->UpdateUpgradableNotifications();
}

void LevelUpPopupController::ShowHero(const Ptr<Character>& before, const Ptr<Character>& after)
{
    AudioManager::PlaySound("ui_fx_char_levelup_open");
    Name->SetText(Format(Localize("ID_1_CHARACTER_LEVELUP_HEADER"), after->GetCharacterData()->GetLocalizedName()));
    Icon->SetSprite(UIManager::LoadSprite(CM::DIALOG_PORTRAITS_DIR + after->ID + "_happy", true));
    // Both columns use the statistics of the hero after the change, evaluated at the old and at
    // the new level. An evolution would need SetEvoStats, which takes a list from each hero.
    Stats->SetStats(after->GetStatData()->GetStatInfoList(), before->Level, after->Level, Row1Color, Row2Color);
    Might->SetMight(before, after, true);
    // The might widget is filled before the rows start, since this callback triggers its animator
    // once the last row has flashed.
    Stats->PlayStatsAnimation(WhileAlive(this, [this] { Might->Animator->SetTrigger(CM::TRIGGER_PLAY); }), true);
}

void LevelUpPopupController::ShowTeam()
{
    AudioManager::PlaySound("ui_fx_player_levelup_open");
    const auto row = Tables()->PlayerExperience->FindByPK(currentLevel);
    PreviousLevel->SetText(std::to_string(currentLevel - 1));
    CurrentLevel->SetText(std::to_string(currentLevel));
    // For level 8 this looks up row 7, and the current energy comes from row 8.
    PreviousEnergy->SetText(EnergyText(Tables()->PlayerExperience->FindByPK(currentLevel - 1)));
    CurrentEnergy->SetText(EnergyText(row));
    FeaturesUnlocked->SetText(UnlocksText(row));
    // Without a row for this level nothing is granted and the list is left unfilled; the texts
    // above have their own fallbacks.
    if (row)
        GrantRewards(*row);

    TreasureCanvasGroup->Interactable = false;
    LevelUpFX->RegisterCallback({this, &LevelUpPopupController::OnEffectFinished});
}

// One list of drops serves both the update and the display, so the cells show just what was
// credited. Obtained keeps its default of false, which leaves the checkmarks off.
void LevelUpPopupController::GrantRewards(const PlayerExperienceData& row)
{
    const List<Ptr<IConsumable>> drops = Consumables::GetRewardConsumables(row.LevelUpRewards);
    Consumables::UpdateClientWithDrops(drops, "level_up");

    List<NodePopupTreasuresController::TreasureConfig> rewards;
    for (const Ptr<IConsumable>& drop : drops)
        rewards.Add({.Count = drop->GetQuantity(), .Treasure = drop});
    RewardsList->Init(std::move(rewards), true);
}

void LevelUpPopupController::OnEffectFinished()
{
    if (TreasureCanvasGroup)
        TreasureCanvasGroup->Interactable = true;
}

// The next window opens before this one closes. Of the two reports, only the analytics event
// carries the level.
void LevelUpPopupController::OnClickNext()
{
    WindowsManager::Open(CM::CHARACTERS_STATS_UP_TEMPLATE, UILayer::POPUP);
    Close();

    platform::Attribution::TrackEvent({.Token = platform::Attribution::EventToken("level_up")});
    platform::ProductAnalytics::LogEvent(
        platform::ProductAnalytics::EventLevelUp, base::Json::Object({{"level", currentLevel}}));
}

}  // namespace UI

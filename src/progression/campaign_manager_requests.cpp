/*
 * Sends the campaign's requests to the server and brings the answers into the manager's cache
 * before the caller hears of them. Most callbacks are wrapped for this: a first step updates the
 * state, then the caller's completion runs. A battle's start leaves its response behind, and
 * reviving or completing the battle takes the battle id from there. Event battles also keep the
 * hero's health on the device until the server has counted the wave.
 */
#include "base/format.h"
#include "base/keep.h"
#include "base/text.h"
#include "client/data/consumables.h"
#include "client/data/localization/localize.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/services/campaign_service.h"
#include "client/services/service.h"
#include "client/telemetry_manager.h"
#include "core/game_events_manager.h"
#include "progression/campaign_manager.h"
#include "progression/character_manager.h"
#include "progression/event_battle_utility.h"
#include "progression/inventory_manager.h"
#include "progression/kept_hero_health.h"
#include "ui/framework/windows/alert.h"

namespace {

using QEL::Client::Service::After;
using QEL::Client::Service::CampaignService;
using QEL::Client::Service::Complete;
using QEL::Client::Service::Select;
using BattleStart = QEL::Client::Service::StartCampaignResponse;

// Null while there is no client. `ReviveBattle`, `CompleteCampaign` and `CompleteGate` test for
// this and return without calling back.
Ptr<CampaignService> Service()
{
    const auto client = ClientManager::Instance();
    return client ? client->CampaignService() : nullptr;
}

Ptr<Character> SelectedHero()
{
    return CharacterManager::Instance()->SelectedCharacter();
}

Ptr<CampaignInfo> Result(const Ptr<CampaignData>& node, int value)
{
    // `Value` is also how a late result is judged: `TakeLateResult` reads anything above 0 as a
    // win.
    const auto info = New<CampaignInfo>(node);
    info->Value = value;
    return info;
}

/// What a result brought the player: the essence and experience that the node gives, and the drops.
std::vector<std::string> Gains(const CampaignData& node, bool won, const CampaignCompletedResponse& result)
{
    KeyValueList granted;
    // A defeat can pay essence too, but never experience. With 50 for a win, 10 for a loss and 20
    // experience, a win lists 50 and 20, a defeat only 10. Amounts of 0 are left out, so that the
    // message names no empty gain.
    if (const int essence = won ? node.CurrencyWin : node.CurrencyLose; essence > 0)
        granted.Add({.Key = "sc", ._value = std::to_string(essence)});
    if (won && node.PlayerXP > 0)
        granted.Add({.Key = "xp", ._value = std::to_string(node.PlayerXP)});
    List<Ptr<IConsumable>> all = Consumables::GetRewardConsumables(granted);
    // The drops come from the server's answer, while the amounts above come from the node's table
    // row.
    all.AddRange(result.Drops());
    std::vector<std::string> gains;
    for (const auto& gain : all)
        gains.push_back(Format("{0} {1}", gain->GetQuantity(), gain->GetLocalizedName()));
    return gains;
}

/// The player missed the results screen of a result that the server has only now counted, and is told of it here.
void TellCounted(const CampaignData& node, bool won, const CampaignCompletedResponse& result)
{
    const std::vector<std::string> gains = Gains(node, won, result);
    // With nothing gained, a text without a place for the list is used, so that the sentence does
    // not end in a gap.
    const std::string message = gains.empty()
        ? Format(Localize("ID_RESULT_COUNTED_ALONE"), node.GetLocalizedName())
        : Format(Localize("ID_RESULT_COUNTED"), node.GetLocalizedName(), base::Join(gains, ", "));
    Alert::Show({
        .Title = Localize("ID_RESULT_COUNTED_TITLE"),
        .Message = message,
        .WindowActions = {[] {}},
        .ButtonInfo = {Localize("ID_BUTTON_CONTINUE")},
        .ShowClose = false,
    });
}

List<Ptr<CampaignInfo>> EventChapters()
{
    List<Ptr<CampaignInfo>> chapters;
    for (const auto& wave : Tables()->Campaign->GetRodevovErezCampaignData()) {
        // Only the chapter added last is compared, so a chapter's rows must lie together in the
        // table: chapters 1, 1, 2, 2 give two entries, but 1, 2, 1 would give three. The
        // difficulty is that of the first row in each run.
        if (chapters.IsEmpty() || chapters.back()->Chapter != wave->Chapter)
            chapters.Add(New<CampaignInfo>(wave->Chapter, wave->Difficulty));
    }
    return chapters;
}

}  // namespace

void CampaignManager::GetOverallProgress(Completion<List<Ptr<Campaign>>> callback)
{
    // `Store` puts the fetched objects in place of the cached ones, so nodes loaded earlier go
    // with the old objects unless the answer brings its own. Campaigns that the answer does not
    // name stay in the cache.
    const auto keep = Keep(this, [this](const Ptr<Campaigns>& progress) {
        _closestRainbowEvents = progress->RodevovErezEvent;
        _overallProgress = progress->Items;
        for (const auto& campaign : progress->Items)
            Store(campaign);
        PVPSeasonInfo::Current = progress->PVPSeasonInfo;
    });
    Service()->GetOverallProgress(After<Campaigns>(keep, Select(&Campaigns::Items, callback)));
}

void CampaignManager::GetNodesForChapterAndDifficulty(int chapter, int difficulty, Completion<Ptr<Campaign>> callback)
{
    const auto cached = FindByChapterAndDifficulty(chapter, difficulty);
    if (!cached)
        return Complete(callback, ResponseError::ParsingError(), nullptr);
    // Set before the request goes out, so the campaign stays current even if its nodes fail to
    // arrive.
    _currentChapter = cached;
    if (!cached->Nodes.IsEmpty())
        return Complete(callback, nullptr, cached);

    Service()->GetNodes(New<CampaignInfo>(chapter, difficulty),
        Keep(this, [=, this](Ptr<ResponseError> error, List<Ptr<Campaign>> campaigns) {
            // An empty list or a null first entry counts as a failure even when the server
            // reported none. The caller thus gets either a campaign or an error.
            if (campaigns.IsEmpty() || !campaigns.front())
                return Complete(callback, error ? error : ResponseError::ParsingError(), nullptr);
            // The answer is a new object, so both the cache and the current chapter must move to
            // it. Otherwise the next call would find the old one, still without nodes, and ask
            // again.
            _currentChapter = campaigns.front();
            Store(_currentChapter);
            Complete(callback, nullptr, _currentChapter);
        }));
}

void CampaignManager::StartCampaign(const Ptr<CampaignData>& data, Completion<List<std::string>> callback)
{
    StartCampaign(data, {}, callback);
}

void CampaignManager::StartCampaign(
    const Ptr<CampaignData>& data, const List<Ptr<ItemData>>& consumables, Completion<List<std::string>> callback)
{
    const auto info = New<CampaignInfo>(data);
    if (!consumables.IsEmpty())
        info->AddConsumables(consumables);
    // The whole response is kept because `ReviveBattle` and `CompleteCampaign` need its battle id
    // later, whereas the caller gets only the drops. The next start replaces it.
    const auto keep = Keep(this, [this](const Ptr<BattleStart>& start) { _startCampaignResponse = start; });
    Service()->StartCampaign(info, SelectedHero(), After<BattleStart>(keep, Select(&BattleStart::Drops, callback)));
}

void CampaignManager::ReviveBattle(Completion<> callback)
{
    if (!Service())
        return;
    // Without a started battle there is no id to send, so the caller hears of an error at once and
    // the server is not asked.
    if (!_startCampaignResponse)
        return Complete(callback, New<ResponseError>(ResponseError{.message = "Invalid battle"}));
    Service()->ReviveBattle(_startCampaignResponse->BattleID, callback);
}

void CampaignManager::CompleteCampaign(const CompleteCampaignConfig& config, int value, ResultCompletion callback)
{
    if (!Service() || !config.Data)
        return;
    // The copy must be taken before the request, since the answer may change heroes and companions
    // in place and the values from before the battle would be lost.
    CharacterManager::Instance()->StoreCurrentCharacters();
    const auto info = Result(config.Data, value);
    const Ptr<Character> hero = SelectedHero();
    const bool carriesHealth = config.IsEventBattle && hero;
    // Kept before the result is sent, so that the wave's loss of health is not forgotten if the
    // answer fails or never comes.
    if (carriesHealth)
        KeptHeroHealth::Keep(hero->ID, config.HealthUsed);
    // Until the server has counted it, the device keeps the health that the wave has left.
    const auto counted = [heroId = carriesHealth ? hero->ID : std::string(), callback](
                             Ptr<ResponseError> error, Ptr<CampaignCompletedResponse> result) {
        // The id is empty unless this battle carried health, so an ordinary battle leaves the kept
        // health alone. After an error it stays kept as well.
        if (!error && result && !heroId.empty())
            KeptHeroHealth::Counted(heroId);
        Complete(callback, error, result);
    };
    // On the answer, the progress is merged first, then the kept health is settled, then the
    // caller is told. The battle id is empty if no start was recorded.
    Service()->CompleteCampaign(info, hero, _startCampaignResponse ? _startCampaignResponse->BattleID : "",
        MergingResult(config.Data, true, counted),
        config.IsEventBattle ? config.HealthUsed : CampaignService::NoHealthUsed);
    // Reported as soon as the request is made, whatever the server answers.
    TelemetryManager::CompleteCampaignEvent(info);
}

void CampaignManager::TakeLateResult(const Ptr<CampaignInfo>& node, const Ptr<CampaignCompletedResponse>& result)
{
    // The late result brings only the node's keys, so its row is looked up again. If the tables
    // have no such node, nothing is merged and the player is told nothing.
    const auto data = Tables()->Campaign->GetCampaignData(node->Chapter, node->Difficulty, node->Node);
    if (!data)
        return;
    // The merge comes before the broadcast, so that whoever listens finds the new progress in the
    // cache.
    UpdateCampaigns(result, data, true);
    TellCounted(*data, node->Value > 0, *result);
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::KEPT_RESULT_COUNTED);
}

void CampaignManager::CompleteGate(const Ptr<CampaignData>& data, int value, ResultCompletion callback)
{
    if (!Service() || !data)
        return;
    CharacterManager::Instance()->StoreCurrentCharacters();
    const auto info = Result(data, value);
    // Unlike `CompleteCampaign`, this sends neither a battle id nor health, even if a battle was
    // started before.
    Service()->CompleteGate(info, SelectedHero(), MergingResult(data, true, callback));
    TelemetryManager::CompleteCampaignEvent(info);
}

void CampaignManager::Raid(const Ptr<CampaignData>& data, ResultCompletion callback)
{
    CharacterManager::Instance()->StoreCurrentCharacters();
    const auto info = New<CampaignInfo>(data);
    // The `false` keeps a raid out of the progression analytics; telemetry records it by an event
    // of its own below.
    Service()->Raid(info, MergingResult(data, false, callback));
    TelemetryManager::RaidCampaignEvent(info);
}

CampaignManager::ResultCompletion CampaignManager::MergingResult(
    const Ptr<CampaignData>& data, bool sendAnalytics, ResultCompletion callback)
{
    const auto merge = Keep(this,
        [=, this](const Ptr<CampaignCompletedResponse>& result) { UpdateCampaigns(result, data, sendAnalytics); });
    // The played node travels with the completion, because `UpdateCampaigns` needs it to tell
    // whether the last chapter was finished.
    return After<CampaignCompletedResponse>(merge, std::move(callback));
}

void CampaignManager::BuyDrops(const Ptr<CampaignData>& data, Completion<> callback)
{
    const auto merge = Keep(this, [=, this](const Ptr<Node>& node) {
        // The bought state is copied into the cached node, so that pointers to that node see it.
        // If the node is not cached, there is nothing to update and the caller is still answered.
        if (const auto cached = GetNodeForChapterAndDifficulty(data->Node, data->Chapter, data->Difficulty))
            cached->Copy(node);
    });
    Service()->BuyDrops(New<CampaignInfo>(data), After<Node>(merge, callback));
}

void CampaignManager::GetEventCampaigns(Completion<Ptr<GetRodevovErezCampaignsResponse>> callback)
{
    Service()->GetNodesForChapters(
        EventChapters(), Keep(this, [=, this](Ptr<ResponseError> error, Ptr<GetRodevovErezCampaignsResponse> answer) {
            // An answer without campaigns is treated as a failure, with the server's own error
            // preferred over the general one.
            if (!answer || !answer->Campaigns)
                return Complete(callback, error ? error : ResponseError::ParsingError(), nullptr);
            if (answer->HealthReset)
                EventBattleUtility::ResetAllCharactersHealth();
            // The last campaign in the answer ends up as the current chapter. An empty list leaves
            // the current one as it was.
            for (const auto& campaign : *answer->Campaigns)
                _currentChapter = Merge(campaign);
            Complete(callback, nullptr, answer);
        }));
}

void CampaignManager::ResetNodesForCampaign(const Ptr<CampaignData>& data, Completion<> callback)
{
    // The caller wants only success or failure, so the inner completion drops the result once it
    // has been merged.
    const auto merge
        = MergingResult(data, false, [callback](Ptr<ResponseError> error, auto) { Complete(callback, error); });
    // Only chapter and difficulty are sent, because the reset covers the whole campaign and not
    // the node in `data`.
    Service()->ResetNodesForCampaign(
        New<CampaignInfo>(data->Chapter, data->Difficulty), After(EventBattleUtility::ResetAllCharactersHealth, merge));
}

void CampaignManager::ReviveCharacterForEventBattle(
    const Ptr<Character>& character, const std::string& potionId, Completion<> callback)
{
    // The health is reset in the potion's completion and not here, as the server first has to
    // accept the use of the potion.
    InventoryManager::Instance()->UsePotion(potionId, character->ID,
        After([character] { EventBattleUtility::ResetCharacterHealth(character->ID); }, callback));
}

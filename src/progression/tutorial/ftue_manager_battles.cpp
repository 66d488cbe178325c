/*
 * Takes the player through the tutorial's battles, one node of the campaign at a time.
 * LoadNextFTEBattle asks for the chapter's nodes and picks the first open one; LoadBattleDialogue
 * plays its intro, if it has one, and LoadBattle then starts the campaign and enters battle mode.
 * When no node is open, LeaveTutorialBattles closes the remaining checkpoints and switches to the
 * main mode. Each step runs from the callback of the one before it, so the lambdas hold copies of
 * what they need.
 */
#include "app/modes/battle_mode.h"
#include "app/modes/game_mode_manager.h"
#include "app/modes/main_mode_config.h"
#include "app/settings_manager.h"
#include "client/client_error_manager.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/tables/battle/battle_data.h"
#include "core/asset_manager.h"
#include "progression/campaign_manager.h"
#include "progression/character_manager.h"
#include "progression/dialogue/dialog_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace QEL::FTE {

namespace {

constexpr int Chapter = ConstantsManager::CM::FTE_BATTLE_CHAPTER;
constexpr int Difficulty = 1;
constexpr char DialogueScene[] = "MainMenu_Bundle/MainMenu";

void EnterBattle(const Ptr<CampaignData>& node)
{
    const auto battle = New<BattleMode::ModeData>();
    battle->LevelID = node->GetBattle()->SceneID;
    battle->SelectedCampaign = node;
    battle->Waves = BattleMode::ConstructWaves(node->GetBattle()->Enemies());
    GameModeManager::Instance()->SetMode(GameModeType::BattleMode, battle, {}, true);
}

}  // namespace

void FtueManager::LoadNextFTEBattle(bool loggingIn)
{
    const auto onNodes = [loggingIn](Ptr<ResponseError> error, Ptr<Campaign> campaign) {
        if (error)
            return ClientErrorManager::HandleFatalError(error->message);

        const List<Ptr<CampaignData>> nodes = Tables()->Campaign->FilterByCampaign(campaign);
        // A row whose node is not found in the campaign counts as open, just like one that is not
        // completed. The first match wins: if rows one and two are completed, row three is next.
        const Ptr<CampaignData> next = nodes.Find([&](const Ptr<CampaignData>& row) {
            const Ptr<Node> node = campaign->FindNode(row->Node);
            return !node || !node->IsCompleted();
        });
        // Reached when each row is completed, and also when the chapter has no rows; the count is
        // then 0 and no checkpoint is closed.
        if (!next)
            return LeaveTutorialBattles(nodes.Count(), loggingIn);

        CharacterManager::Instance()->SelectCharacterById(next->GetBattle()->RecommendedCharacter);
        // A missing intro and an empty one are treated alike, so the other branch can dereference
        // DialogIntro.
        if (next->DialogIntro.value_or("").empty())
            LoadBattle(next);
        else
            LoadBattleDialogue(next, *next->DialogIntro, [next] { LoadBattle(next); });
    };
    CampaignManager::Instance()->GetNodesForChapterAndDifficulty(Chapter, Difficulty, onNodes);
}

void FtueManager::LeaveTutorialBattles(int count, bool loggingIn)
{
    // A battle can be won before its sequence is through.
    for (int battle = 1; battle <= count; ++battle) {
        // Battles count from 1, matching the end of the key: three rows ask for the chapter's
        // battles 1, 2 and 3. An empty answer means there is nothing to complete for that battle.
        const std::string open = GetNextAvailableFTE(fmt::format("fte_battle_{}{}", Chapter, battle), false);
        if (!open.empty())
            SettingsManager::Instance()->CompleteFTECheckpoint(open, {});
    }

    const auto hub = New<MainModeConfig>();
    hub->LoggingIn = loggingIn;
    GameModeManager::Instance()->SetMode(GameModeType::MainMode, hub);
}

void FtueManager::LoadBattle(const Ptr<CampaignData>& node)
{
    WindowsManager::Instance()->FadeOutToLoadingView([node] {
        WindowsManager::Instance()->SetLoadingText(node->LoadingTip);
        // The battle is entered only once the campaign has started without an error; any error
        // here is fatal and leaves the mode unchanged.
        CampaignManager::Instance()->StartCampaign(node, [node](Ptr<ResponseError> error, const auto& /*treasures*/) {
            if (error)
                ClientErrorManager::HandleFatalError(error->message);
            else
                EnterBattle(node);
        });
    });
}

void FtueManager::LoadBattleDialogue(
    const Ptr<CampaignData>& /*campaignData*/, const std::string& dialogId, Action onComplete)
{
    // The dialogs are hidden only after the fade, behind the loading view, and onComplete comes
    // last.
    const auto leave = [onComplete] {
        WindowsManager::Instance()->FadeOutToLoadingView([onComplete] {
            DialogManager::ManualHideDialogs();
            onComplete();
        });
    };
    // Copies dialogId, which came in by reference, because this runs only after the scene has
    // loaded.
    const auto play = [dialogId, leave] {
        WindowsManager::Instance()->FadeInFromLoadingView();
        DialogManager::ShowDialogs(Tables()->Dialogue->GetDialogueSequence(dialogId), leave, true);
    };
    WindowsManager::Instance()->FadeOutToLoadingView(
        [play] { AssetManager::Instance()->LoadScene(DialogueScene, play); });
}

}  // namespace QEL::FTE

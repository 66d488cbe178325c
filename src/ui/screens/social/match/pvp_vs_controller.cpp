/*
 * Runs the versus screen before a battle. Init fills both sides and prepares the turn callout,
 * Intro plays the opening clip with its sounds, and OnBattleReadyToStart starts a routine that
 * plays the callout and the outro, tells the caller and closes the window.
 */
#include "ui/screens/social/match/pvp_vs_controller.h"

#include "app/modes/battle_mode_data.h"
#include "base/format.h"
#include "base/type.h"
#include "battle/flow/battle_manager.h"
#include "client/client_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/tables/constant_data.h"
#include "core/animator_extension.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/text.h"
#include "presentation/audio/audio_manager.h"
#include "progression/character_manager.h"
#include "ui/framework/effects/fx_ui_controller.h"
#include "ui/screens/social/match/pvp_vs_player_controller.h"

namespace UI {

namespace {

// Passed to CallAfter, so that the gong sounds after the whoosh that opens the intro.
constexpr float GongDelay = 1.3f;

}  // namespace

void PVPVSController::Describe(base::Type<PVPVSController>& type)
{
    type.Base<WindowController>()
        .OptionalField("_VSPlayer", &PVPVSController::_VSPlayer)
        .OptionalField("_VSOpponent", &PVPVSController::_VSOpponent)
        .Field("_VSAnimation", &PVPVSController::_VSAnimation)
        .Field("_TurnCalloutText", &PVPVSController::_TurnCalloutText)
        .Field("_TurnCalloutAnimation", &PVPVSController::_TurnCalloutAnimation)
        .Field("_FXController", &PVPVSController::_FXController);
}

void PVPVSController::Init(const Ptr<BattleModeData>& data)
{
    // Slot 0 moves first. The callout is set up even when neither side can be filled in below.
    SetUpCallout(data->Slot == 0);

    // A developer's match may be played without signing in.
    const Ref<ClientManager> client = ClientManager::Instance();
    if (_VSPlayer && client && client->User()) {
        // The selected character must come first: the player widget takes entry 0 as the lead and
        // the rest as companions.
        List<Ptr<Character>> team{CharacterManager::Instance()->SelectedCharacter()};
        team.AddRange(data->Companions);
        const Ptr<UserStat> stat = client->UserStat();
        _VSPlayer->Init(team, client->User()->Nickname, stat->GuildId, stat->GuildIcon, stat->Trophies);
    }
    // Without match information the opponent's side is left as it is.
    if (_VSOpponent && data->PvpInfo) {
        const Ptr<PlayerInfo> info = data->PvpInfo->OldOpponentInfo;
        _VSOpponent->Init(data->GetAllEnemies(), info->Nickname, info->GuildId, info->GuildIcon, info->Trophies);
    }
}

void PVPVSController::SetUpCallout(bool movesFirst)
{
    // Only the side that moves second is told of this bonus: its text has a placeholder for the
    // number, while the first mover's text is shown as it stands.
    const int manaBonus = Tables()->Constants->GetIntConstant(BattleManager::PVP_MANA_BONUS_ID, 1);
    _TurnCalloutText->SetText(movesFirst ? Localize("ID_17_4_1_PVP_PRE_BATTLE_FIRST_TURN_CALLOUT")
                                         : Format(Localize("ID_17_4_1_PVP_PRE_BATTLE_EXTRA_MANA_CALLOUT"), manaBonus));
    // Only selects the effect that goes with the callout text; both depend on the same flag, so
    // they agree.
    _FXController->ECString = movesFirst ? EC_YOUR_TURN : EC_OPPONENT_TURN;
}

void PVPVSController::Intro()
{
    _VSAnimation->Play(CLIP_PVP_INTRO);
    AudioManager::PlaySound("battle_pvp_woosh");
    CallAfter(GongDelay, [] { AudioManager::PlaySound("battle_gong"); });
}

void PVPVSController::OnBattleReadyToStart(std::function<void()> onAnimationDone)
{
    StartRoutine(AnnounceAndClose(std::move(onAnimationDone)));
}

// The clips run one after the other: the turn callout has to end before the outro begins. The
// callback is taken by value, as the routine outlives the call that started it.
Routine PVPVSController::AnnounceAndClose(std::function<void()> onAnimationDone)
{
    co_await AnimatorExtension::PlayWithCallback(_TurnCalloutAnimation, CLIP_TURN_CALLOUT);
    co_await AnimatorExtension::PlayWithCallback(_VSAnimation, CLIP_PVP_OUTRO);
    // The callback may be empty. It runs before Close, while the window is still there.
    if (onAnimationDone)
        onAnimationDone();
    Close();
}

}  // namespace UI

/*
 * Takes the player from the search screen into a battle. `Init` fills the texts, picks a few tips
 * and starts a chain of steps: save the hero's abilities, request a match, build the battle data,
 * switch the mode. Cancelling may fall between any two steps, so the reply to the save checks that
 * the window is still open before it goes on. Leaving without a battle goes through `GiveUp`,
 * which tells the caller; a found match closes the window without that.
 */
#include "ui/screens/social/match/pvp_find_opponent_controller.h"

#include "app/modes/battle_mode.h"
#include "base/keep.h"
#include "base/type.h"
#include "battle/rules/utility/ability_lookups.h"
#include "client/client_error_manager.h"
#include "client/client_manager.h"
#include "client/data/gamedata_manager.h"
#include "client/data/localization/localize.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/current_player.h"
#include "client/data/model/heroes/character.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/localization_data.h"
#include "engine/scene/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/character_manager.h"
#include "ui/screens/social/leagues/league.h"

namespace UI {

namespace {

List<Ptr<LocalizationData>> TipsOf(const std::string& prefix)
{
    // An empty prefix must match nothing, as `starts_with` would otherwise accept every row.
    return Tables()->Localization->Items.FindAll(
        [&](const auto& row) { return !prefix.empty() && row->ID.starts_with(prefix); });
}

}  // namespace

void PVPFindOpponentController::Describe(base::Type<PVPFindOpponentController>& type)
{
    using Self = PVPFindOpponentController;
    type.Base<WindowController>()
        .Field("_SearchOpponentText", &Self::_SearchOpponentText)
        .Field("_TipText", &Self::_TipText)
        .Field("_LeagueText", &Self::_LeagueText)
        .Field("_LeagueIcon", &Self::_LeagueIcon)
        .Method("OnClickCancel", &Self::OnClickCancel)
        .Method("NextTip", &Self::NextTip)
        .Method("PreviousTip", &Self::PreviousTip);
}

// The hero's ID comes first and the companions follow in their stored order.
QEL::Client::Service::PVPService::Team PVPFindOpponentController::LineUp()
{
    const Ptr<Character> hero = CharacterManager::Instance()->SelectedCharacter();
    List<std::string> team{hero->ID};
    team.AddRange(hero->SelectedCompanions);
    return team;
}

void PVPFindOpponentController::Init(Delegate<> onCancel, bool training)
{
    // Stored before the search starts, because a failed save ends in `GiveUp`, which calls it.
    _onCancel = std::move(onCancel);
    const int league = CurrentPlayer::Stat()->League;
    _SearchOpponentText->SetText(Localize("ID_17_4_SEARCHING_FOR_OPPONENT"));
    _LeagueText->SetText(League::Name(league));
    _LeagueIcon->SetSprite(League::Icon(league));
    SetupTips();
    FindOpponent(training);
}

void PVPFindOpponentController::SetupTips()
{
    auto candidates = TipsOf(Tables()->Constants->GetPVPBattleLoadingTooltip());
    // The general tips replace the arena's rather than top them up: two arena tips, being fewer
    // than three, are dropped.
    if (candidates.Count() < _tipsAmount)
        candidates = TipsOf(Tables()->Constants->GetNormalBattleLoadingTooltip());

    _tips.Clear();
    // `TakeAt` removes the drawn row, so none is picked twice. If the candidates run out first,
    // the list stays shorter than `_tipsAmount`.
    while (_tips.Count() < _tipsAmount && !candidates.IsEmpty())
        _tips.Add(Localize(candidates.TakeAt(engine::Random::Range(0, candidates.Count()))->ID));
    UpdateTip();
}

void PVPFindOpponentController::TurnTips(int step)
{
    // Without tips the remainder below would divide by zero.
    if (_tips.IsEmpty())
        return;
    // Adding the count keeps the sum from going negative: with three tips, a step back from 0
    // gives (0 - 1 + 3) % 3 = 2, and a step on from 2 gives 6 % 3 = 0.
    _currentTip = (_currentTip + step + _tips.Count()) % _tips.Count();
    UpdateTip();
}

void PVPFindOpponentController::UpdateTip()
{
    _TipText->SetText(_tips.HasIndex(_currentTip) ? _tips[_currentTip] : "");
}

// Puts the hero's default ability in the first slot and saves the selection; the match is
// requested only after that save has succeeded. The slot is added first if the list is empty,
// since index 0 is written next.
void PVPFindOpponentController::FindOpponent(bool training)
{
    const Ptr<Character> hero = CharacterManager::Instance()->SelectedCharacter();
    if (hero->Selected.IsEmpty())
        hero->Selected.Add({});
    hero->Selected[0] = GameplayUtility::GetDefaultAbility(hero->ID);

    // An error is reported before the window's state is checked, so it is handled even after a
    // cancel. The check then keeps a cancelled search from sending a match request or running
    // `_onCancel` a second time.
    CharacterManager::Instance()->SelectAbilities(hero, Keep(this, [this, training](Ptr<ResponseError> error) {
        if (error)
            ClientErrorManager::HandleError(error);
        // The player may have cancelled in the meantime.
        if (!IsAlive() || IsClosing())
            return;
        if (error)
            GiveUp();
        else
            RequestMatch(training);
    }));
}

// Both kinds of search share one callback, which carries the training flag on into the battle
// data. The line-up is read anew at this point, after the save.
void PVPFindOpponentController::RequestMatch(bool training)
{
    const auto onFound = WhileAlive(this, [this, training](Ptr<MatchFoundResponse> result, Ptr<ResponseError> error) {
        OnMatchFound(result, error, training);
    });
    if (training)
        ClientManager::Instance()->PVPService()->SendTrainingMatchRequest(onFound, LineUp());
    else
        ClientManager::Instance()->PVPService()->SendMatchRequest(onFound, LineUp());
}

void PVPFindOpponentController::OnMatchFound(
    const Ptr<MatchFoundResponse>& result, const Ptr<ResponseError>& error, bool training)
{
    // No battle starts on an error, and this method doesn't close the window or call `_onCancel`;
    // the player can still cancel.
    if (error)
        return ClientErrorManager::HandleError(error);
    StartPVPBattle(BattleMode::CreateModeDataFromMatch(result, training));
}

void PVPFindOpponentController::StartPVPBattle(const Ptr<BattleModeData>& data)
{
    GameModeManager::Instance()->SetMode(GameModeType::BattleMode, data);
    Close();
}

void PVPFindOpponentController::OnClickCancel()
{
    // A second press while the window closes would send another cancel and notify the caller
    // again.
    if (IsClosing())
        return;
    // The empty callback means that nothing waits for the reply; the window closes right away.
    ClientManager::Instance()->PVPService()->SendMatchRequestCancel([] {});
    GiveUp();
}

void PVPFindOpponentController::GiveUp()
{
    _onCancel();
    Close();
}

}  // namespace UI

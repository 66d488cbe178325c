#include "battle/flow/battle_manager.h"

#include "base/not_built.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_factory.h"
#include "battle/rules/battle_numbers.h"
#include "client/client_manager.h"
#include "client/services/pvp_service.h"

Ptr<QEL::Client::Service::PVPService> BattleManager::LiveMatch()
{
    return ClientManager::Instance() ? ClientManager::Instance()->PVPService() : nullptr;
}

void BattleManager::ApplyPVPSettings()
{
    if (!IsPVP() || LoadingPrevGameData)
        return;

    const std::string opener = PVPSlot() == 0 ? PLAYER_TAG : OPPONENT_TAG;
    if (const Ref<ActorController> first = _factory->GetActorByOwnerAndPosition(opener, 0))
        _turnManager->OverwriteTurnPosition(0, first);
    if (const Ref<ActorController> second = _factory->GetActorByOwnerAndPosition(GetOpposingOwner(opener), 0)) {
        _turnManager->OverwriteTurnPosition(1, second);
        second->FillMana(GameplayUtility::ParseConstant(PVP_MANA_BONUS_ID, 1));
    }
}

bool BattleManager::CanSendPVPActions(const Ref<ActorController>& source) const
{
    return source && IsServerMatch() && source->IsPC() && source->ActionPhase() == ActionPhases::PLAYER_ACTIONS;
}

void BattleManager::DoPVPAbility(const Ptr<PVPAction>& action)
{
    NOT_BUILT();
}

void BattleManager::SetAI(std::string_view owner, int pos, bool active)
{
    if (const Ref<ActorController> actor = _factory->GetActorByOwnerAndPosition(owner, pos))
        actor->SetAI(active);
}

void BattleManager::StopTurnTimeout()
{
    if (IsServerMatch() && LiveMatch())
        LiveMatch()->StopTurnTimer();
}

void BattleManager::ApplyPrevGameState(const List<Ptr<OutputData>>& prevData, int fromTurn)
{
    NOT_BUILT();
}

void BattleManager::PVPOpponentQuit()
{
    NOT_BUILT();
}

void BattleManager::ForfeitMatch(bool showResults)
{
    NOT_BUILT();
}

void BattleManager::InitPVPPostBattleScreen()
{
    NOT_BUILT();
}

void BattleManager::SendEmote(const std::string& emoteId)
{
    NOT_BUILT();
}

void BattleManager::OnEmoteReceived(const std::string& emoteId)
{
    NOT_BUILT();
}

void BattleManager::TrackEmpoweredAbility(int actorUID, const std::string& abilityID)
{
    _empoweredAbilities[actorUID].AddUnique(abilityID);
}

void BattleManager::UntrackEmpoweredAbility(int actorUID, const std::string& abilityID)
{
    if (List<std::string>* abilities = _empoweredAbilities.Find(actorUID))
        abilities->Remove(abilityID);
}

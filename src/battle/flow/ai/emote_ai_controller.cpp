/*
 * Answers battle events with emotes in place of the opposing player of an asynchronous match. Init
 * sorts the table's rules into lists by event and registers on the battle's bus. Actor and UI
 * events then come in, their names are lowercased, and the first rule in table order that yields
 * an emote answers. A time lock and a count, both shared by all rules, limit how often that
 * happens.
 */
#include "battle/flow/ai/emote_ai_controller.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "battle/flow/battle_manager.h"
#include "client/client_manager.h"
#include "client/data/tables/constant_data.h"
#include "client/services/pvp_service.h"

namespace {

/// The service still describes the last match while a campaign battle runs.
bool StandsInForPlayer()
{
    const auto match = ClientManager::Instance() ? ClientManager::Instance()->PVPService() : nullptr;
    const Ref<BattleManager> battle = BattleManager::Instance();
    return match && match->IsAsync() && !match->IsTrainerMatch() && battle && battle->IsPVP();
}

}  // namespace

void EmoteAIController::Init()
{
    // Without a battle or the emote table nothing is registered, so no event arrives and the
    // component stays idle.
    if (!BattleManager::Instance() || !Tables() || !Tables()->PvPEmotesAIData)
        return;
    BattleManager::Instance()->RegisterBattleEventHandler(this);

    for (const Ptr<PVPEmotesAIData>& row : Tables()->PvPEmotesAIData->Items) {
        if (row->Event.empty())
            continue;
        // The event name is used as the row spells it, while lookups use a lowercased name, so a
        // row must be written in lower case to be found.
        if (const auto rule = New<EmoteAIAction>(); rule->Init(row))
            _actions[row->Event].Add(rule);
        else
            base::LogWarning("The emote rule {} is left out: \"{}\" is no number.", row->ActionID, row->ConditionValue);
    }
    _timeLock = Tables()->Constants->GetDoubleConstant(EMOTE_TIME_LOCK, DefaultTimeLock);
    _maxActivations = Tables()->Constants->GetIntConstant(EMOTE_MAX_RESPONSE_COUNT, DefaultMaxActivations);
}

void EmoteAIController::OnDestroyed()
{
    if (const Ref<BattleManager> battle = BattleManager::Instance())
        battle->UnregisterBattleEventHandler(this);
}

void EmoteAIController::OnBattleManagerEvent(const Ptr<BattleManagerEventArgs>& args)
{
    if (!args || !StandsInForPlayer())
        return;

    if (args->BattleManagerEventCategory == BattleManagerEventCategories::ACTOR)
        ProcessEventAsAction(base::ToLower(EnumName(args->ActorEvent)), *args);
    else if (args->BattleManagerEventCategory == BattleManagerEventCategories::UI)
        ProcessEventAsAction(base::ToLower(EnumName(args->UIEvent)), *args);
}

void EmoteAIController::ProcessEventAsAction(const std::string& eventID, const BattleManagerEventArgs& eventData)
{
    // The lock counts from when the last emote shows. With a lock of 2.5, an emote chosen at
    // second 100 with a delay of 1.5 shows at 101.5, and the next can be chosen from 104 on.
    if (_activationCount > _maxActivations
        || (_lastEmoteAction && base::Clock::Seconds() < *_lastEmoteAction + _timeLock))
        return;

    const List<Ptr<EmoteAIAction>> rules = _actions.Get(eventID);
    for (const Ptr<EmoteAIAction>& rule : rules) {
        // The rule that answered last is passed over when others share the event, so that the
        // answers vary. A rule that is alone on its event may repeat.
        const bool wouldRepeat = rules.Count() > 1 && rule->ActionID() == _lastActionID;
        // The text is empty when the rule was passed over, may not activate, or drew no emote. The
        // loop then tries the next rule, so further rules on an event raise the chance of an
        // answer.
        const std::string emote = !wouldRepeat && rule->CanActivate(eventData) ? rule->GetRandomEmote() : "";
        if (emote.empty())
            continue;

        // Counted first: an emote without a delay is itself an event, which a rule may answer.
        _lastActionID = rule->ActionID();
        ++_activationCount;
        rule->Activate(emote);
        // Has to follow Activate, which draws the LastDelay that is added here.
        _lastEmoteAction = base::Clock::Seconds() + static_cast<double>(rule->LastDelay);
        return;
    }
}

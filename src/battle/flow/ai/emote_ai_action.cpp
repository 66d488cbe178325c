/*
 * Decides whether one emote rule answers an event, draws the emote, and shows it at once or after
 * a delay. Init comes first, because the other steps read the row it stores. CanActivate then
 * tests the actor, the interval and the condition, GetRandomEmote draws, and Activate notes the
 * time from which the next interval runs.
 */
#include "battle/flow/ai/emote_ai_action.h"

#include "base/clock.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/utility/delays.h"
#include "engine/scene/random.h"

namespace {

constexpr int TotalWeight = 100;

}  // namespace

bool EmoteAIAction::Init(const Ptr<PVPEmotesAIData>& data)
{
    _data = data;
    if (!data)
        return false;
    // A row that lacks any of the three parts counts as unconditional: _condition stays empty, and
    // CanActivate skips its check.
    if (data->ConditionValue.empty() || data->ConditionOperator.empty() || data->ConditionVariable.empty())
        return true;

    _condition = New<ZANTHLogic::Condition>();
    _condition->FocusCoreType = GameplayCommon::CoreTypes::ACTOR;
    return _condition->ConvertStringToValues(data->ConditionValue, data->ConditionType);
}

bool EmoteAIAction::CanActivate(const BattleManagerEventArgs& args) const
{
    const Ref<ActorController> actor = args.Initiator.As<ActorController>();
    if (!_data || !actor || !IsTargetType(actor))
        return false;
    // The interval runs from the moment the emote shows, not from when it was chosen. With a delay
    // of 2 and an interval of 10, a rule activated at second 100 is barred until 112.
    if (_lastActivation && base::Clock::Seconds() < *_lastActivation + static_cast<double>(_data->Interval))
        return false;
    return !_condition
        || _condition->Check(actor, _data->ConditionVariable, _data->ConditionOperator, _data->ConditionType);
}

bool EmoteAIAction::IsTargetType(const Ref<ActorController>& actor) const
{
    // A row can thus name anybody, a whole side by its owner id, or just the companions or the
    // lead of that side by the suffix.
    const std::string role = actor->OwnerID + (actor->IsCompanion() ? "_comp" : "_pc");
    return _data->ConditionTargets.Any(
        [&](const std::string& kind) { return kind == "any" || kind == actor->OwnerID || kind == role; });
}

std::string EmoteAIAction::GetRandomEmote() const
{
    // The roll is from 1 to 100, and each weight is taken off until it is used up. With weights of
    // 30 and 50, a roll of 60 drops to 30 and then to -20, which picks the second; 81 to 100 pick
    // none.
    int roll = engine::Random::Range(1, TotalWeight + 1);
    for (const GamedataKeyValueStringInteger& emote : _data->ResponseEmotes) {
        roll -= emote.GetValue();
        if (roll <= 0)
            return emote.Key;
    }
    return {};
}

void EmoteAIAction::Activate(const std::string& emoteId)
{
    if (!_data || _data->ResponseEmotes.IsEmpty() || emoteId.empty())
        return;

    const List<float>& delays = _data->Delay;
    LastDelay = delays.IsEmpty() ? 0 : delays[engine::Random::Range(0, delays.Count())];
    // Noted before the emote is shown, because showing it without a delay can raise an event that
    // leads back to this rule.
    _lastActivation = base::Clock::Seconds() + static_cast<double>(LastDelay);

    const Ref<BattleManager> battle = BattleManager::Instance();
    const auto show = [battle, emoteId] { battle->OnEmoteReceived(emoteId); };
    if (LastDelay > 0)
        GameplayUtility::Delay(battle, LastDelay, show);
    else
        show();
}

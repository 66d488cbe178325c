/*
 * Races the actors' initiative into a ring of 60 slots and walks it turn by turn. The searches
 * read a slot's place in `_turnOrder` as its position, so a change of index must be followed by
 * `OrganizeTurns`, and `PublishOrder` comes last so that listeners get the sorted ring.
 * `TemporaryShift` exchanges two slots through index overrides and notes them in `_turnsToClear`;
 * `ActivateTurn` moves `_turnIndex`, from which `ClearOverrides` judges which exchanges have run
 * out.
 */
#include "battle/flow/turn_manager.h"

#include "base/log.h"
#include "battle/actors/actor_controller.h"

namespace {

/// An exchanged slot goes back once the turn is this far past the position that it was built at.
constexpr int OverrideLifetime = 6;

struct Contender {
    Ref<ActorController> Actor;
    SafeInt Total;
};

/// Adds initiative round the list until somebody passes the threshold, and takes the threshold off that total.
Ref<ActorController> RaceForSlot(List<Contender>& contenders)
{
    // Ends only if some initiative is positive, which `Init` checks before it builds the ring.
    while (true) {
        for (Contender& contender : contenders) {
            contender.Total += contender.Actor->Initiative;
            if (contender.Total > TurnManager::INITIATIVE_THRESHOLD) {
                // The surplus is kept for later races. With initiatives 300 and 200, the totals
                // start at 300 and 200 and run 600, 400, 900, 600, 1200: the first actor takes the
                // slot and keeps 200. An exact 1000 would not have been enough.
                contender.Total -= TurnManager::INITIATIVE_THRESHOLD;
                return contender.Actor;
            }
        }
    }
}

constexpr auto IsValid = [](const TurnManager::TurnData& turn) { return turn.Validate(); };

}  // namespace

bool TurnManager::TurnData::Validate() const
{
    return _target && !_target->Dead() && _target->Sleep == 0;
}

void TurnManager::TurnData::Activate() const
{
    // There is no null check here: `ActivateTurn` calls this only on a slot that passed
    // `Validate`.
    _target->StartTurn();
}

std::string TurnManager::TurnData::ToString() const
{
    return fmt::format("[TurnData: IsOverridden={0}, Index={1}, OriginalIndex={2}, Target={3}]",
        base::ToText(IsOverridden()), Index(), OriginalIndex(), _target ? _target->ToString() : "");
}

void TurnManager::Init(const List<Ref<ActorController>>& actors, int start)
{
    _turnOrder.Clear();
    _turnsToClear.Clear();
    _turnIndex = start;

    if (actors.Any([](const auto& actor) { return actor->Initiative > 0; }))
        BuildRing(actors);
    else
        base::LogError("Cannot order the turns: none of the {} actors has a positive initiative.", actors.Count());
    PublishOrder();
}

void TurnManager::BuildRing(const List<Ref<ActorController>>& actors)
{
    // Starting at the initiative doubles the first total that is compared. Both peers of a live match count so.
    List<Contender> contenders = actors.Map([](const auto& actor) { return Contender{actor, actor->Initiative}; });
    for (int index = 0; index < TURN_ORDER_LENGTH; ++index) {
        _turnOrder.Add(New<TurnData>(RaceForSlot(contenders), index));
        contenders.Sort([](const Contender& a, const Contender& b) { return a.Total > b.Total; });
    }
}

void TurnManager::ActivateTurn(int index)
{
    if (const Ptr<TurnData> turn = FindWhere(index, IsValid)) {
        // The search may have skipped slots or wrapped: from index 60 it starts at 0. With no
        // valid slot the current turn stays, and the steps below still run.
        _turnIndex = turn->Index();
        turn->Activate();
    }
    ClearOverrides();
    OrganizeTurns();
    PublishOrder();
}

void TurnManager::TemporaryShift(int amount, const Ref<ActorController>& actor)
{
    const Ptr<TurnData> turn = FindFirst(_turnIndex, actor);
    if (!turn)
        return;

    // Kept before the exchange, because `turn->Index()` answers with the partner's position once
    // the override is set.
    const int from = turn->Index();
    const Ptr<TurnData> partner
        = amount < 0 ? FindWhereBackwards(from + amount, IsValid) : FindWhere(from + amount, IsValid);
    if (partner) {
        turn->OverrideIndex(partner->Index());
        partner->OverrideIndex(from);
        _turnsToClear.AddUnique(turn);
        _turnsToClear.AddUnique(partner);
    }
    OrganizeTurns();
    PublishOrder();
}

void TurnManager::OverwriteTurnPosition(int index, const Ref<ActorController>& actor)
{
    index = base::Clamp(index, 0, TURN_ORDER_LENGTH - 1);
    if (_turnOrder.HasIndex(index))
        _turnOrder[index] = New<TurnData>(actor, index);
}

TurnManager::Turns TurnManager::GetUpcomingTurns(int start, int count) const
{
    Turns upcoming;
    const int length = _turnOrder.Count();
    for (int probe = 0; probe < length && upcoming.Count() < count; ++probe) {
        const Ptr<TurnData>& turn = _turnOrder[(FirstProbe(start) + probe) % length];
        if (turn->Validate())
            upcoming.Add(turn);
    }
    return upcoming;
}

int TurnManager::GetNextActorTurnIndex(const Ref<ActorController>& actor) const
{
    // The lap ends on the current slot, so an actor with no other valid slot gets the current
    // position back.
    const Ptr<TurnData> next
        = FindWhere(_turnIndex + 1, [&](const TurnData& turn) { return turn.IsActorTarget(actor) && turn.Validate(); });
    return next ? next->Index() : -1;
}

int TurnManager::FirstProbe(int start) const
{
    return _turnOrder.HasIndex(start) ? start : 0;
}

Ptr<TurnManager::TurnData> TurnManager::FindWhere(int start, Predicate predicate) const
{
    const int length = _turnOrder.Count();
    for (int probe = 0; probe < length; ++probe) {
        const Ptr<TurnData>& turn = _turnOrder[(FirstProbe(start) + probe) % length];
        if (predicate(*turn))
            return turn;
    }
    return {};
}

Ptr<TurnManager::TurnData> TurnManager::FindWhereBackwards(int start, Predicate predicate) const
{
    const int length = _turnOrder.Count();
    const int first = std::max(start, 0);
    for (int probe = 0; probe < length; ++probe) {
        // Adding the length keeps the remainder from going negative: from 2, the fifth step back
        // is 2 - 5 + 60 = 57.
        const Ptr<TurnData>& turn = _turnOrder[(first - probe + length) % length];
        if (predicate(*turn))
            return turn;
    }
    return {};
}

Ptr<TurnManager::TurnData> TurnManager::FindFirst(int start, const Ref<ActorController>& actor) const
{
    return FindWhere(start, [&](const TurnData& turn) { return turn.IsActorTarget(actor); });
}

void TurnManager::ClearOverrides()
{
    // Walks a copy, since the loop removes entries from the list itself.
    for (const Ptr<TurnData>& turn : Turns(_turnsToClear)) {
        // A slot that lies further ahead than an override lasts is taken to have been passed in the last lap.
        int age = _turnIndex - turn->OriginalIndex();
        // With the turn at 3 and a slot built at 57, the age is -54, and a lap of 60 makes it 6,
        // so the slot goes back. One built at 10 goes back at 16.
        if (age < -OverrideLifetime)
            age += _turnOrder.Count();
        if (age >= OverrideLifetime) {
            turn->ClearOverrides();
            _turnsToClear.Remove(turn);
        }
    }
}

void TurnManager::OrganizeTurns()
{
    const auto isEarlier = [](const Ptr<TurnData>& a, const Ptr<TurnData>& b) { return a->Index() < b->Index(); };
    if (!std::ranges::is_sorted(_turnOrder, isEarlier))
        _turnOrder.Sort(isEarlier);
}

void TurnManager::RegisterListener(const Listener& callback)
{
    // Removing first keeps a listener that registers twice from being called twice.
    _onTurnOrderChange.Remove(callback);
    _onTurnOrderChange.Add(callback);
}

void TurnManager::PublishOrder() const
{
    if (_onTurnOrderChange)
        _onTurnOrderChange(GetUpcomingTurns(TURN_ORDER_LENGTH));
}

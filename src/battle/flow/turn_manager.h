#pragma once

#include "base/event.h"
#include "base/function_ref.h"
#include "base/list.h"

class ActorController;

/// Decides who acts next. It turns the actors' initiative into a ring of turn slots, which stands until the next wave:
/// the dead and the sleeping keep their slots, and are skipped.
class TurnManager {
public:
    /// One slot of the ring.
    class TurnData {
    public:
        TurnData(Ref<ActorController> target, int index)
            : _target(target)
            , _index(index)
        {
        }

        Ref<ActorController> Target() const { return _target; }
        /// Where the slot lies now, which a knock-back changes for a while.
        int Index() const { return IsOverridden() ? _indexOverride : _index; }
        int OriginalIndex() const { return _index; }
        bool IsOverridden() const { return _indexOverride != NotOverridden; }
        void OverrideIndex(int index) { _indexOverride = index; }
        void ClearOverrides() { _indexOverride = NotOverridden; }

        /// Whether its actor is alive and awake.
        bool Validate() const;
        bool IsActorTarget(const Ref<ActorController>& actor) const { return _target == actor; }
        void Activate() const;
        std::string ToString() const;

    private:
        static constexpr int NotOverridden = -1;

        Ref<ActorController> _target;
        int _index;
        int _indexOverride = NotOverridden;
    };

    using Turns = List<Ptr<TurnData>>;
    using Predicate = base::FunctionRef<bool(const TurnData&)>;
    /// Hears the valid slots, from the current one on.
    using Listener = Delegate<const Turns&>;

    static constexpr int TURN_ORDER_LENGTH = 60;
    /// An actor takes a slot when its running total is above this.
    static constexpr int INITIATIVE_THRESHOLD = 1000;

    /// Unless some actor has a positive initiative, this logs an error and leaves the ring empty.
    void Init(const List<Ref<ActorController>>& actors, int start);

    void ActivateNextTurn() { ActivateTurn(TurnIndex() + 1); }
    /// Starts the turn of the first valid slot from there on.
    void ActivateTurn(int index);

    /// Exchanges the actor's next slot with a later one or, for a negative amount, an earlier one.
    void TemporaryShift(int amount, const Ref<ActorController>& actor);
    /// The listeners do not hear of it.
    void OverwriteTurnPosition(int index, const Ref<ActorController>& actor);

    const Turns& TurnOrder() const { return _turnOrder; }
    /// The position of the current turn; -1 before a wave's first.
    int TurnIndex() const { return _turnIndex; }
    void SetIndex(int index) { _turnIndex = index; }

    Turns GetUpcomingTurns(int count) const { return GetUpcomingTurns(TurnIndex(), count); }
    Turns GetUpcomingTurns(int start, int count) const;
    /// The position of the actor's next valid slot after the current one, or -1.
    int GetNextActorTurnIndex(const Ref<ActorController>& actor) const;

    // The searches go once round the ring. A negative start counts as 0.
    Ptr<TurnData> FindWhere(int start, Predicate predicate) const;
    Ptr<TurnData> FindWhereBackwards(int start, Predicate predicate) const;
    /// Valid or not.
    Ptr<TurnData> FindFirst(int start, const Ref<ActorController>& actor) const;

    /// Puts back the exchanged slots that the turn has left far enough behind.
    void ClearOverrides();
    void OrganizeTurns();

    void RegisterListener(const Listener& callback);
    void UnregisterListener(const Listener& callback) { _onTurnOrderChange.Remove(callback); }

private:
    void BuildRing(const List<Ref<ActorController>>& actors);
    /// The position at which a forward search from `start` begins.
    int FirstProbe(int start) const;
    void PublishOrder() const;

    Turns _turnOrder;
    Turns _turnsToClear;
    Event<const Turns&> _onTurnOrderChange;
    int _turnIndex = 0;
};

#pragma once

#include "tests/support/battle_test.h"

/// Notes the events of one actor as text: "DAMAGED(20) SHIELD_REMOVED".
class ActorLog : public base::Object, public IBattleActorListener {
public:
    explicit ActorLog(const Ref<ActorController>& actor) { actor->RegisterActorEventHandlers(this); }

    /// The events since the last call: those of the given kinds, or else all.
    std::string Take(const List<ActorEvents>& kinds = {});
    void OnActorEvent(const Ref<ActorController>& actor, const Ptr<ActorEventArgs>& args) override;

private:
    List<Ptr<ActorEventArgs>> _events;
};

/// A battle that is set up but never started, so that a test can work its actors by hand.
class ActorTest : public BattleTest {
public:
    static Ptr<OutputData> Output(int value);
    static Ref<ActorController> Hero() { return Ally(); }
    static List<std::string> Hand(const Ref<ActorController>& actor);

    void Stage(const Lineup::Team& players, const Lineup::Team& opponents, FightType fight = FightType::TYPE_NORMAL);
    /// Skips the intro: everybody stands idle on their mark, and nobody has the turn.
    static void StartFighting();
};

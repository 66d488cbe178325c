#pragma once

#include "battle/actors/ability_events.h"
#include "battle/actors/actor_events.h"
#include "battle/rules/effects/property_events.h"

namespace ZANTHLogic {
class IConditional;
}

enum class BattleManagerEventCategories { NONE, ALL, GENERIC, ACTOR, UI, CAMERA, INPUT, ABILITY, PROPERTY, BATTLE };
DESCRIBE_ENUM(BattleManagerEventCategories, NONE, ALL, GENERIC, ACTOR, UI, CAMERA, INPUT, ABILITY, PROPERTY, BATTLE);

enum class BattleManagerEvents { NONE, START, FIGHT, END, SHOW_REVIVE };
DESCRIBE_ENUM(BattleManagerEvents, NONE, START, FIGHT, END, SHOW_REVIVE);

enum class UIEvents { NONE, PLAYER_EMOTE, OPPONENT_EMOTE };
DESCRIBE_ENUM(UIEvents, NONE, PLAYER_EMOTE, OPPONENT_EMOTE);

/// One event on the battle's bus. The category says which of the event fields counts.
struct BattleManagerEventArgs {
    BattleManagerEventCategories BattleManagerEventCategory = BattleManagerEventCategories::NONE;
    Ref<base::Object> Source = {};
    Ptr<base::Object> Data = {};
    Ptr<base::Object> Args = {};  ///< The `ActorEventArgs`, `AbilityEventArgs` or `PropertyEventArgs` as raised.
    Ref<ZANTHLogic::IConditional> Initiator = {};

    ActorEvents ActorEvent = ActorEvents::NONE;
    AbilityEvents AbilityEvent = AbilityEvents::NONE;
    PropertyEvents PropertyEvent = PropertyEvents::NONE;
    UIEvents UIEvent = UIEvents::NONE;
    BattleManagerEvents BattleManagerEvent = BattleManagerEvents::NONE;

    float F = 0;
    int I = 0;
    bool B = false;
    std::string S = {};  ///< An emote's id.
    List<std::string> L = {};
};

/// Listens to the battle's bus; see `BattleManager::RegisterBattleEventHandler`.
class IBattleManagerListener {
public:
    virtual ~IBattleManagerListener() = default;
    virtual void OnBattleManagerEvent(const Ptr<BattleManagerEventArgs>& args) = 0;
};

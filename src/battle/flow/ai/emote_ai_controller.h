#pragma once

#include "base/ordered_map.h"
#include "battle/flow/ai/emote_ai_action.h"
#include "engine/scene/component.h"

/// Lets the opposing lead of an asynchronous match answer what happens with emotes, as a player would.
class EmoteAIController : public Component, public IBattleManagerListener {
public:
    using EmoteAIAction = ::EmoteAIAction;

    static constexpr char EMOTE_TIME_LOCK[] = "emote_ai_time_lock";
    static constexpr char EMOTE_MAX_RESPONSE_COUNT[] = "emote_ai_max_response_count";

    void Init();
    void OnBattleManagerEvent(const Ptr<BattleManagerEventArgs>& args) override;
    /// The id is the event's name in lower case.
    void ProcessEventAsAction(const std::string& eventID, const BattleManagerEventArgs& eventData);

protected:
    void OnDestroyed() override;

private:
    static constexpr int DefaultMaxActivations = 10;
    static constexpr double DefaultTimeLock = 2.5;

    OrderedMap<std::string, List<Ptr<EmoteAIAction>>> _actions;  ///< By event.
    int _activationCount = 0;
    int _maxActivations = DefaultMaxActivations;  ///< A battle can show one emote more than this.
    double _timeLock = DefaultTimeLock;
    std::optional<double> _lastEmoteAction;
    std::string _lastActionID;
};

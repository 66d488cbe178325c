#pragma once

#include "base/ordered_map.h"
#include "battle/flow/battle_events.h"
#include "client/data/tables/progress/campaign_data.h"
#include "client/data/tables/progress/fte_data.h"

#include <functional>

namespace UI {
class FTEDialogController;
}

namespace QEL::FTE {

class FtueComponent;

/// Runs the tutorial: the sequences of the "fte" table, and the battles of chapter 0. A step waits for its event, then
/// for the player's turn, then for one of its anchors; it ends with a tap. See docs/tutorial.md.
class FtueManager : public base::Object, public IBattleManagerListener {
public:
    using Action = std::function<void()>;

    /// Made on first use.
    static Ref<FtueManager> Instance();

    /// The first open sequence whose id contains the prefix; empty when there is none. Asking drops the running
    /// sequence, unless that waits for a screen to load.
    static std::string GetNextAvailableFTE(const std::string& prefix, bool isContextual);
    static void StartFTE(const std::string& id);
    /// Starts the next sequence with that prefix, if the tutorial is on. A regular one goes before a contextual one.
    static void StartNextFTE(const std::string& prefix);
    /// False during a step that keeps the player from opening popups.
    static bool ShowPopups();

    /// Goes on to the first tutorial battle that is not won, or else to the hub.
    static void LoadNextFTEBattle(bool loggingIn);
    /// Plays the dialogue on an empty scene, and leaves the loading view up.
    static void LoadBattleDialogue(
        const Ptr<CampaignData>& campaignData, const std::string& dialogId, Action onComplete);

    bool InTutorial() const { return _steps.HasIndex(_currentStep); }
    /// Names the running step, for the analytics.
    std::string CurrentFunnelId() const;
    bool IsFTEComplete(std::string_view id) const;

    void DisplayFtueSteps(List<Ptr<FTEData>> steps);
    void AdvanceStep();
    /// Makes the last step the current one, without showing it.
    void ForceEndFTE();
    /// Drops the running sequence, and this manager with it.
    void Destroy();

    /// An id that is taken gets "_1", "_2" and so on, which is written back to the anchor.
    void RegisterComponent(const std::string& id, const Ref<FtueComponent>& component);
    void UnregisterComponent(const std::string& id) { _components.Remove(id); }
    /// A registered anchor came back into sight, which a step may wait for.
    void OnComponentShown(const FtueComponent& component);
    void OnComponentAction(const std::string& id);
    /// How far the running step's words have come in, from 0 to 1; 1 for a step without words. Its dimmer and pointer
    /// come in with them, so that nothing darkens or points before the guide has said why.
    float StepWordsShown() const;
    /// A battle's chest has opened. A word that waited for the chest asks for that very tap, and ends with it, even
    /// one that its bubble did not take, such as a tap while its words still faded in.
    void OnChestOpened();
    /// What a tap on the screen does in place of advancing.
    void RegisterScreenAction(Action action) { _touchCallback = std::move(action); }
    void UnregisterScreenAction() { _touchCallback = {}; }

    void OnBattleManagerEvent(const Ptr<BattleManagerEventArgs>& args) override;

private:
    static void LoadBattle(const Ptr<CampaignData>& node);
    static void LeaveTutorialBattles(int count, bool loggingIn);

    const Ptr<FTEData>& Step() const { return _steps[_currentStep]; }
    bool IsAwaitingBattle() const;
    /// The anchor of that id, or another one that asked for it, if it is in sight and not leaving with its window.
    Ref<FtueComponent> FindLiveAnchor(const std::string& id) const;
    bool IsAwaited(const std::string& id) const;
    bool IsOpen(const FTEData& firstStep) const;

    void InitStep();
    void Await(const std::string& eventId);
    void StopAwaiting();
    void OnAwaitedGameEvent();
    void CheckSteps();
    void StartStep(const Ref<FtueComponent>& anchor);
    void StartStepComponent(const Ref<FtueComponent>& anchor, bool bubbleShowing);
    void CatchNextTap();
    void OnScreenTapped();
    void CompleteSequence(Action then);
    /// Also takes all that the sequence shows off the screen.
    void DropSteps();

    const Ref<::UI::FTEDialogController>& Bubble();
    void RemoveBubble();

    struct Anchor {
        Ref<FtueComponent> Component;
        /// The id it asked for, before the manager made it unique.
        std::string AskedId;
    };

    OrderedMap<std::string, Anchor> _components;
    List<Ptr<FTEData>> _steps;
    int _currentStep = 0;
    Action _touchCallback;
    Ref<::UI::FTEDialogController> _instructionDialog;
    Ref<FtueComponent> _shownComponent;
    ActorEvents _awaitedActorEvent = ActorEvents::NONE;
    BattleManagerEvents _awaitedBattleEvent = BattleManagerEvents::NONE;
    std::string _awaitedGameEvent;
    bool _waitingForTurn = false;
    std::string _awaitedComponent;
    std::string _currentSequencePrefix;
};

}  // namespace QEL::FTE

using QEL::FTE::FtueManager;

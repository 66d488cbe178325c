/*
 * Drives one tutorial sequence at a time, as a list of steps with an index into it.
 * DisplayFtueSteps loads the list and InitStep sets up what the current step waits for; events,
 * turns and newly seen anchors then lead back to CheckSteps, which calls StartStep once nothing it
 * checks holds the step back. A tap or an anchor's action reaches AdvanceStep, which goes back to
 * InitStep or, after the last step, to CompleteSequence. Step() indexes the list unchecked, so
 * code that uses it relies on InTutorial() being true.
 */
#include "progression/tutorial/ftue_manager.h"

#include "app/analytics/analytics_manager.h"
#include "app/settings_manager.h"
#include "app/setup.h"
#include "base/keep.h"
#include "base/text.h"
#include "battle/flow/battle_manager.h"
#include "client/telemetry_manager.h"
#include "core/game_events_constants.h"
#include "core/game_events_manager.h"
#include "engine/scene/frame.h"
#include "progression/tutorial/fte_dialog_controller.h"
#include "progression/tutorial/ftue_component.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace QEL::FTE {

namespace {

constexpr char BubbleTemplate[] = "UI/16.0_FTUE/FTUE_dialog";
constexpr char Throbber[] = "tutorial_throbber";

Ptr<FtueManager> _instance;

const engine::ShutdownStep ForgetTutorial{[] { _instance = nullptr; }};

void LockInput(bool lock)
{
    if (const Ref<WindowsManager> windows = WindowsManager::Instance())
        windows->TriggerTutorial(lock);
}

}  // namespace

Ref<FtueManager> FtueManager::Instance()
{
    // After Destroy, the next call makes a fresh manager, which knows none of the anchors
    // registered with the old one.
    if (!_instance)
        _instance = New<FtueManager>();
    return _instance;
}

void FtueManager::Destroy()
{
    // Done here because DropSteps returns early when no sequence runs, which would leave the
    // bubble behind. With the field emptied, DropSteps has no bubble left to dismiss.
    engine::Destroy(_instructionDialog ? _instructionDialog->Object() : nullptr);
    _instructionDialog = nullptr;
    DropSteps();
    // Last, since this may release the final reference to the object whose method is running.
    _instance = nullptr;
}

bool FtueManager::ShowPopups()
{
    return !Instance()->InTutorial() || Instance()->Step()->AllowPopup;
}

std::string FtueManager::CurrentFunnelId() const
{
    // The first step's ID names the whole sequence and the number counts from one: at index 1 of a
    // sequence that starts with "intro", the result is "intro_2".
    return _steps.IsEmpty() ? "" : fmt::format("{}_{}", _steps.front()->ID, _currentStep + 1);
}

bool FtueManager::IsFTEComplete(std::string_view id) const
{
    // Without settings nothing counts as complete.
    const Ref<SettingsManager> settings = SettingsManager::Instance();
    return settings && settings->GetCompletedFteIds().Contains(std::string(id));
}

std::string FtueManager::GetNextAvailableFTE(const std::string& prefix, bool isContextual)
{
    // The running sequence is dropped before the lookup, so it ends even when no other one is
    // found.
    const Ref<FtueManager> self = Instance();
    if (self->InTutorial() && !base::Contains(self->Step()->event_id, "ON_LOAD"))
        self->DropSteps();

    const List<Ptr<FTEData>> candidates = Tables()->FTE->GetAvailableFTE(prefix, isContextual);
    if (candidates.IsEmpty())
        return {};

    // Kept for AdvanceStep, which looks for a follow-up with the same prefix. It is set as soon as
    // there are candidates, even if none of them turns out to be open.
    self->_currentSequencePrefix = prefix;
    const Ptr<FTEData> next = candidates.Find([&](const Ptr<FTEData>& step) { return self->IsOpen(*step); });
    return next ? next->ID : "";
}

bool FtueManager::IsOpen(const FTEData& firstStep) const
{
    // A sequence that pointed the way to another screen is taken up again until the lesson there is recorded: a
    // player who left on the way, and came back elsewhere, is led there once more.
    const auto isComplete = [this](const std::string& id) { return IsFTEComplete(id); };
    const bool isOpen = !isComplete(firstStep.ID) || SettingsManager::GetFteWay().Contains(firstStep.ID);
    // One completed prerequisite is enough: with A and B listed and just B done, the sequence is
    // open. An empty list asks for nothing.
    return isOpen && (firstStep.Prereq_IDS.IsEmpty() || firstStep.Prereq_IDS.Any(isComplete))
        && (!firstStep.ContextualEnabled || firstStep.ContextualConditionsMet());
}

void FtueManager::StartNextFTE(const std::string& prefix)
{
    if (!Setup::FTEEnabled)
        return;
    for (const bool isContextual : {false, true}) {
        if (const std::string id = GetNextAvailableFTE(prefix, isContextual); !id.empty())
            return StartFTE(id);
    }
}

void FtueManager::StartFTE(const std::string& id)
{
    Instance()->DisplayFtueSteps(Tables()->FTE->GetFTESequence(id));
}

void FtueManager::DisplayFtueSteps(List<Ptr<FTEData>> steps)
{
    // Clears the old sequence and puts the index back to 0, so the new list starts at its first
    // step. With an empty list InTutorial() stays false and InitStep does nothing.
    DropSteps();
    _steps = std::move(steps);
    if (BattleManager::Instance() && InTutorial())
        BattleManager::Instance()->RegisterBattleEventHandler(this);
    InitStep();
}

void FtueManager::DropSteps()
{
    if (_steps.IsEmpty())
        return;

    // Emptied before the rest of the teardown, so that whatever calls back into the manager from
    // there finds InTutorial() false and cannot advance the old sequence.
    _steps.Clear();
    _currentStep = 0;
    _touchCallback = {};
    StopAwaiting();
    RemoveBubble();
    if (const Ref<FtueComponent> anchor = std::exchange(_shownComponent, {}))
        anchor->HideInstruction();
    LockInput(false);
    if (BattleManager::Instance())
        BattleManager::Instance()->UnregisterBattleEventHandler(this);
}

void FtueManager::InitStep()
{
    if (!InTutorial())
        return;

    StopAwaiting();
    // Set before any event is awaited, and left alone by StopAwaiting, so the wait for the turn
    // outlasts the arrival of the step's event.
    _waitingForTurn = Step()->WaitForPlayerTurnReady;
    if (Step()->event_id.empty())
        return CheckSteps();

    Await(Step()->event_id);
    // While the event is outstanding the screen is given back to the player. A step without an
    // event skips this, so a bubble already up can be reused without a gap.
    LockInput(false);
    RemoveBubble();
}

void FtueManager::Await(const std::string& eventId)
{
    // Matched by substring, first hit wins. These four kinds arrive through OnBattleManagerEvent;
    // any other id is registered as a game event under its full name, which is kept because
    // StopAwaiting needs it to unregister.
    if (base::Contains(eventId, "SPECIAL_FILLED")) {
        _awaitedActorEvent = ActorEvents::SPECIAL_MAX;  // The table means a full meter, not each gain.
    } else if (base::Contains(eventId, "BATTLE_FIGHT")) {
        _awaitedBattleEvent = BattleManagerEvents::FIGHT;
    } else if (base::Contains(eventId, "ENEMY_TURN_READY")) {
        _awaitedActorEvent = ActorEvents::ENEMY_TURN_READY;
    } else if (base::Contains(eventId, "PLAYER_SHOWREVIVE")) {
        _awaitedBattleEvent = BattleManagerEvents::SHOW_REVIVE;
    } else {
        _awaitedGameEvent = eventId;
        GameEventsManager::Instance()->RegisterListener(eventId, this, &FtueManager::OnAwaitedGameEvent);
    }
}

void FtueManager::StopAwaiting()
{
    _awaitedActorEvent = ActorEvents::NONE;
    _awaitedBattleEvent = BattleManagerEvents::NONE;
    _awaitedComponent.clear();
    if (const std::string eventId = std::exchange(_awaitedGameEvent, {}); !eventId.empty())
        GameEventsManager::Instance()->UnregisterListener(eventId, this, &FtueManager::OnAwaitedGameEvent);
}

bool FtueManager::IsAwaitingBattle() const
{
    return _awaitedActorEvent != ActorEvents::NONE || _awaitedBattleEvent != BattleManagerEvents::NONE;
}

void FtueManager::OnAwaitedGameEvent()
{
    // Must come before CheckSteps: that can start the step, and an event-only step advances at
    // once and registers the next wait, which a later StopAwaiting would wipe out.
    StopAwaiting();
    CheckSteps();
}

void FtueManager::OnBattleManagerEvent(const Ptr<BattleManagerEventArgs>& args)
{
    const bool ofActor = args->BattleManagerEventCategory == BattleManagerEventCategories::ACTOR;
    const bool ofBattle = args->BattleManagerEventCategory == BattleManagerEventCategories::BATTLE;
    if (IsAwaitingBattle()) {
        // Await sets just one of the two fields, so the actor field decides which kind is
        // compared. A PLAYER_TURN_READY that comes during this wait does not clear
        // _waitingForTurn; a later one has to.
        const bool hasArrived = _awaitedActorEvent != ActorEvents::NONE
            ? ofActor && args->ActorEvent == _awaitedActorEvent
            : ofBattle && args->BattleManagerEvent == _awaitedBattleEvent;
        if (hasArrived) {
            StopAwaiting();
            CheckSteps();
        }
    } else if (_waitingForTurn && ofActor && args->ActorEvent == ActorEvents::PLAYER_TURN_READY) {
        _waitingForTurn = false;
        CheckSteps();
    }
}

void FtueManager::CheckSteps()
{
    if (!InTutorial())
        return;
    if (_waitingForTurn)
        return RemoveBubble();
    if (IsAwaitingBattle())
        return;

    const List<std::string>& ids = Step()->ComponentIDs;
    // A step that names no anchors starts right away, with nothing pointed at.
    if (ids.IsEmpty())
        return StartStep({});

    // The order of the ids is their priority: the first one with a live anchor is used.
    for (const std::string& id : ids) {
        if (const Ref<FtueComponent> anchor = FindLiveAnchor(id)) {
            _awaitedComponent.clear();
            return StartStep(anchor);
        }
    }
    // With none live, the last id is the one waited for: for {a, b} that is b. Once b turns up the
    // whole list is searched again, so a still wins if it is live by then.
    _awaitedComponent = ids.back();
}

Ref<FtueComponent> FtueManager::FindLiveAnchor(const std::string& id) const
{
    // A screen that opens while the last one of its template still closes has its anchors twice, and the closing
    // one holds the id. A step shown on that would point at what is about to go.
    if (const Anchor* anchor = _components.Find(id); anchor && anchor->Component && anchor->Component->IsLive())
        return anchor->Component;
    // Falls back to anchors that were renamed: if "shop" is closing and a second one was
    // registered as "shop_1", asking for "shop" finds the second.
    for (const auto& [registeredId, anchor] : _components) {
        if (anchor.AskedId == id && anchor.Component && anchor.Component->IsLive())
            return anchor.Component;
    }
    return {};
}

bool FtueManager::IsAwaited(const std::string& id) const
{
    return !_awaitedComponent.empty() && _awaitedComponent == id;
}

void FtueManager::RegisterComponent(const std::string& askedId, const Ref<FtueComponent>& component)
{
    // A copy, for the anchor may have given its own `Id`.
    const std::string id = askedId;
    std::string freeId = id;
    // With "card" and "card_1" taken, the third anchor becomes "card_2".
    for (int copy = 1; _components.Contains(freeId); ++copy)
        freeId = fmt::format("{}_{}", id, copy);
    component->Id = freeId;
    _components.Set(freeId, {component, id});

    // A step may name either the asked id or the numbered one. If the anchor is not live yet,
    // CheckSteps goes on waiting, and OnComponentShown tries again later.
    if (IsAwaited(freeId) || IsAwaited(id))
        CheckSteps();
}

void FtueManager::OnComponentShown(const FtueComponent& component)
{
    const Anchor* anchor = _components.Find(component.Id);
    if (anchor && (IsAwaited(component.Id) || IsAwaited(anchor->AskedId)))
        CheckSteps();
}

void FtueManager::StartStep(const Ref<FtueComponent>& anchor)
{
    // A copy, not a reference into the list: StartStepComponent may advance or drop the sequence,
    // and the comparison below must still have this step to compare with.
    const Ptr<FTEData> step = Step();
    const bool hasText = !step->Dialogue.empty();
    if (hasText) {
        Bubble()->TriggerActive(true);
        Bubble()->SetDialogue(step);
        Bubble()->SetUpTapAction(WhileAlive(this, [this] { OnScreenTapped(); }));
        // With nothing pointed at, what the step lets the player inspect lies under the hit box: the press that the
        // guide asks for must reach it, and not only end the step.
        Bubble()->LetPressesThrough(!anchor && Step()->AllowPopup);
    } else if (_instructionDialog) {
        _instructionDialog->TriggerActive(false);
    }
    StartStepComponent(anchor, hasText);
    // Once the finger shows, which the bubble must not hide either.
    if (hasText && _instructionDialog && InTutorial() && Step() == step)
        _instructionDialog->StandClearOf(anchor ? anchor->Object() : nullptr);
}

void FtueManager::StartStepComponent(const Ref<FtueComponent>& anchor, bool bubbleShowing)
{
    // Reported ahead of the event-only exit, so that steps which show nothing are counted too.
    TelemetryManager::Send({.eventType = "fte", .str_1 = CurrentFunnelId()});
    AnalyticsManager::ReportFunnelEvent("fte", CurrentFunnelId());
    if (Step()->EventOnly)
        return AdvanceStep();

    const bool waitsForButton = anchor && anchor->CanReceiveInput();
    // Input is locked just for an anchor with a button to press; in the other cases this lifts a
    // lock left by the previous step.
    LockInput(waitsForButton);
    if (!anchor)
        return;

    // Cleared ahead of ShowInstruction, so an action registered during that call is kept.
    _touchCallback = {};
    _shownComponent = anchor;
    anchor->ShowInstruction(Step());
    // With neither a button nor a bubble, nothing else here would take the tap that ends the step.
    if (!waitsForButton && !bubbleShowing)
        CatchNextTap();
}

float FtueManager::StepWordsShown() const
{
    if (!InTutorial() || Step()->Dialogue.empty() || !_instructionDialog)
        return 1;
    return _instructionDialog->WordsShown();
}

void FtueManager::CatchNextTap()
{
    // A bubble that is still fading out would take its hit box along.
    Bubble()->TriggerActive(false, true);
    Bubble()->TriggerHitBox(true);
    Bubble()->LetPressesThrough(false);
    Bubble()->SetUpTapAction(WhileAlive(this, [this] {
        // Hidden before the tap is handled: advancing may show this same bubble for the next step,
        // or remove it and leave the field empty.
        _instructionDialog->TriggerActive(false, true);
        OnScreenTapped();
    }));
}

void FtueManager::OnScreenTapped()
{
    // Called through a copy, so the action can unregister or replace itself while it runs. It
    // stays in place after the tap, and later taps run it again until it is cleared.
    if (const Action touchCallback = _touchCallback)
        touchCallback();
    else
        AdvanceStep();
}

void FtueManager::OnComponentAction(const std::string& id)
{
    if (!InTutorial())
        return;
    // The anchor may stand in for one of the step's own that was taken when it came.
    const Anchor* anchor = _components.Find(id);
    const List<std::string>& ids = Step()->ComponentIDs;
    if (ids.Contains(id) || (anchor && ids.Contains(anchor->AskedId)))
        AdvanceStep();
}

void FtueManager::OnChestOpened()
{
    // The step must already be past its waits; otherwise the chest would end a step that has not
    // been shown.
    if (!InTutorial() || IsAwaitingBattle() || _waitingForTurn || !_awaitedGameEvent.empty())
        return;
    if (Step()->event_id == GameEventsConstants::CLICKABLE_CHEST_READY && Step()->ComponentIDs.IsEmpty())
        OnScreenTapped();
}

void FtueManager::AdvanceStep()
{
    if (!InTutorial())
        return;

    // With three steps, indexes 0 and 1 move on, and index 2 ends the sequence.
    if (_currentStep < _steps.Count() - 1) {
        ++_currentStep;
        InitStep();
    } else if (Step()->ContinueSequence) {
        // The prefix is captured by value, since the fallback lookup can overwrite the field. If
        // that prefix has nothing open, the search goes on with "fte_hub".
        CompleteSequence([prefix = _currentSequencePrefix] {
            const std::string next = GetNextAvailableFTE(prefix, false);
            StartFTE(next.empty() ? GetNextAvailableFTE("fte_hub", false) : next);
        });
    } else {
        CompleteSequence({});
    }
}

void FtueManager::ForceEndFTE()
{
    // The next AdvanceStep then finishes the sequence instead of showing another step.
    if (!_steps.IsEmpty())
        _currentStep = _steps.Count() - 1;
}

void FtueManager::CompleteSequence(Action then)
{
    WindowsManager::ShowThrobber(Throbber, true);
    // The lesson is done once this device has stored it, and what follows goes on at once: the tap that ended it has
    // set off what the next lesson waits for (a reveal, the next screen), which must not come and go while the server
    // answers. An error changes nothing either: the ids go out again with the next checkpoint.
    SettingsManager::Instance()->CompleteFTECheckpoint(std::string(Step()->ID),
        [](const auto& /*error*/, const auto& /*settings*/) { WindowsManager::HideThrobber(Throbber, true); });
    // After the checkpoint, which still needs Step(), and before the follow-up, whose newly
    // started sequence would otherwise be dropped here.
    DropSteps();
    if (then)
        then();
}

const Ref<::UI::FTEDialogController>& FtueManager::Bubble()
{
    if (!_instructionDialog) {
        const Ref<SceneObject> bubble = UIManager::LoadPrefab(BubbleTemplate);
        WindowsManager::Instance()->AddToCanvas(bubble, UILayer::DIALOGUE);
        _instructionDialog = bubble->GetComponent<::UI::FTEDialogController>();
    }
    return _instructionDialog;
}

void FtueManager::RemoveBubble()
{
    // The field is emptied first, so a later Bubble() loads a new one instead of reusing the one
    // being dismissed.
    if (const auto bubble = std::exchange(_instructionDialog, {}))
        bubble->RemoveDialogue();
}

}  // namespace QEL::FTE

/*
 * Turns a set of waiting entries into windows: one visible throbber, and an input blocker while
 * any entry asks for it. A change to `_throbberDependencies` makes UpdateThrobber open and close
 * windows to match and choose the one that shows; UpdateInputBlocker follows, and
 * RunWhatWaitedForTheSign then releases queued callbacks. That last step looks at which window is
 * active, so it has to come after the choice. `_places` and `_vacantPlaces` keep the order that
 * decides between signs of equal rank.
 */
#include "ui/framework/loading/throbber_controller.h"

#include "base/type.h"
#include "client/data/constants/template_paths.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_hit_tester.h"
#include "ui/framework/loading/throbber_placement.h"
#include "ui/framework/windows/window_controller.h"

namespace QEL::Stavik::UI {
namespace {

namespace CM = ConstantsManager::CM;
using namespace ThrobberConstants;

/// Above the main canvas and its effects, and below the critical layer.
constexpr int InputBlockerOrder = 40;

constexpr std::pair<std::string_view, std::string_view> Templates[] = {
    {INVISIBLE_THROBBER_KEY, CM::INVISIBLE_THROBBER_TEMPLATE},
    {DEFAULT_THROBBER_KEY, CM::CENTER_THROBBER_TEMPLATE},
    {BATTLE_THROBBER_KEY, CM::CORNER_THROBBER_TEMPLATE},
    {SERVER_THROBBER_KEY, CM::CONNECTION_CORNER_THROBBER_TEMPLATE},
    {TUTORIAL_THROBBER_KEY, CM::CONNECTION_CORNER_THROBBER_TEMPLATE},
    {HEARTBEAT_THROBBER_KEY, CM::CONNECTION_CORNER_THROBBER_TEMPLATE},
    {PVP_WAITING_THROBBER_KEY, CM::PVP_WAITING_THROBBER_TEMPLATE},
    {PVP_RECONNECT_THROBBER_KEY, CM::PVP_RECONNECT_THROBBER_TEMPLATE},
    {PVP_OPP_LEFT_THROBBER_KEY, CM::PVP_OPP_LEFT_THROBBER_TEMPLATE},
    {PVP_OPP_ENTERED_THROBBER_KEY, CM::PVP_OPP_ENTERED_THROBBER_TEMPLATE},
    {PVP_OPPONENT_SLOW_THROBBER_KEY, CM::OPPONENT_CORNER_THROBBER_TEMPLATE},
};

/// Of the signs that are up, the last of the highest rank shows. The invisible one draws nothing, so it gives way to
/// any that the player can see, such as the lantern of a slow request; the sign that the game waits for the opponent
/// gives way to any other, since the game's own line matters first.
int RankOf(std::string_view templateId)
{
    if (templateId == CM::INVISIBLE_THROBBER_TEMPLATE)
        return 0;
    return templateId == CM::OPPONENT_CORNER_THROBBER_TEMPLATE ? 1 : 2;
}

std::string EntryFor(std::string_view key, bool blockInput)
{
    return std::string(key) + (blockInput ? "_True" : "_False");
}

// A window that is closing counts as gone, so an entry shown again meanwhile gets a new one.
bool IsOpen(const Ref<WindowController>& window)
{
    return window && !window->IsClosing();
}

void CloseAll(ThrobberController::WindowTable& table)
{
    // The table is emptied before the first window closes, so whatever runs during a Close already
    // finds it empty.
    for (const Ref<WindowController>& window : std::exchange(table, {}).Values()) {
        if (IsOpen(window))
            window->Close();
    }
}

}  // namespace

REGISTER_TYPE(ThrobberController);

std::string_view ThrobberController::GetThrobberPrefabID(std::string_view entry)
{
    // Cuts at the last underscore, since the keys contain underscores themselves:
    // "default_throbber_True" gives "default_throbber".
    const std::string_view key = entry.substr(0, entry.rfind('_'));
    for (const auto& [knownKey, path] : Templates) {
        if (key == knownKey)
            return path;
    }
    // A key without a template of its own gets the corner sign.
    return CM::CORNER_THROBBER_TEMPLATE;
}

void ThrobberController::ShowThrobber(std::string_view key, bool blockInput)
{
    // Repeated shows of one key and flag count once. The same key with the other flag is a
    // separate entry, so a hide must pass the flag of its show.
    if (!_throbberDependencies.TryAdd(EntryFor(key, blockInput), blockInput))
        return;
    UpdateThrobber();
    UpdateInputBlocker();
    // A show can release waiting work too: a sign that has a `ThrobberPlacement` may take over
    // from one that stands in the middle.
    RunWhatWaitedForTheSign();
}

void ThrobberController::HideThrobber(std::string_view key, bool blockInput)
{
    if (!_throbberDependencies.Remove(EntryFor(key, blockInput)))
        return;
    UpdateThrobber();
    UpdateInputBlocker();
    RunWhatWaitedForTheSign();
}

void ThrobberController::ClearDependencies()
{
    _throbberDependencies.Clear();
    _places.Clear();
    // These are indices into `_places`, so both lists must be cleared together.
    _vacantPlaces.Clear();
    CloseAll(_activeThrobbers);
    CloseAll(_activeInputBlockers);
    RunWhatWaitedForTheSign();
}

bool ThrobberController::HidesWhatIsBeneath() const
{
    if (!ShouldBlockInput())
        return false;
    for (const auto& [entry, window] : _activeThrobbers) {
        // Only one sign shows at a time; the invisible one draws nothing.
        if (IsOpen(window) && window->Object()->IsActiveSelf()
            && GetThrobberPrefabID(entry) != CM::INVISIBLE_THROBBER_TEMPLATE)
            return !window->GetComponent<ThrobberPlacement>();
    }
    return false;
}

void ThrobberController::AfterTheSign(std::string tag, std::function<void()> then, std::function<void()> dropped)
{
    if (HidesWhatIsBeneath())
        _afterTheSign.Add({std::move(tag), std::move(then), std::move(dropped)});
    else
        then();
}

void ThrobberController::DropWaiting(std::string_view tag)
{
    List<Waiting> dropped;
    // Walking backwards keeps the indices still to come valid as items are taken out, and
    // inserting at the front restores the order of arrival. The callbacks run afterwards, when the
    // list is no longer being walked.
    for (int i = _afterTheSign.Count() - 1; i >= 0; --i) {
        if (_afterTheSign[i].Tag == tag)
            dropped.Insert(0, _afterTheSign.TakeAt(i));
    }
    for (const Waiting& waiting : dropped) {
        if (waiting.Dropped)
            waiting.Dropped();
    }
}

void ThrobberController::RunWhatWaitedForTheSign()
{
    if (HidesWhatIsBeneath())
        return;
    // The list is swapped out first, so a callback that calls AfterTheSign adds to a fresh list,
    // not to the one being walked.
    for (const Waiting& waiting : std::exchange(_afterTheSign, {}))
        waiting.Then();
}

bool ThrobberController::ShouldBlockInput() const
{
    return std::ranges::any_of(_throbberDependencies.Values(), std::identity());
}

Ref<WindowController> ThrobberController::CreateWindow(std::string_view windowID)
{
    return WindowsManager::Open(windowID, UILayer::LOADING);
}

void ThrobberController::UpdateThrobber()
{
    for (const std::string& entry : _throbberDependencies.Keys()) {
        // Also reopens the window of an entry that is still waited for but whose window has closed
        // or never opened.
        if (!IsOpen(_activeThrobbers.Get(entry)))
            AddThrobber(entry);
    }
    for (const std::string& entry : _activeThrobbers.Keys()) {
        if (!_throbberDependencies.Contains(entry))
            DropThrobber(entry);
    }
    ShowOnlyLastThrobber();
}

void ThrobberController::AddThrobber(const std::string& entry)
{
    const Ref<WindowController> window = CreateWindow(GetThrobberPrefabID(entry));
    if (!window)
        return;
    _activeThrobbers.Set(entry, window);
    // An entry whose window is reopened keeps its place, and so its standing among the others.
    if (_places.Contains(entry))
        return;
    if (_vacantPlaces.IsEmpty())
        _places.Add(entry);
    else
        _places[_vacantPlaces.TakeAt(_vacantPlaces.Count() - 1)] = entry;
}

void ThrobberController::DropThrobber(const std::string& entry)
{
    const int place = _places.IndexOf(entry);
    // The place is blanked, not erased, so that the other entries keep their order and the indices
    // in `_vacantPlaces` stay right.
    _places[place].clear();
    _vacantPlaces.Add(place);

    const Ref<WindowController> window = _activeThrobbers.At(entry);
    _activeThrobbers.Remove(entry);
    // Another entry may still use this window, as the server and heartbeat keys share a template,
    // so it closes only with the last of them.
    if (IsOpen(window) && std::ranges::count(_activeThrobbers.Values(), window) == 0)
        window->Close();
}

void ThrobberController::ShowOnlyLastThrobber()
{
    Ref<WindowController> last;
    int lastRank = -1;
    for (const std::string& entry : _places) {
        const Ref<WindowController> window = _activeThrobbers.Get(entry, nullptr);
        const int rank = RankOf(GetThrobberPrefabID(entry));
        // On equal rank the later place wins: with the default sign in place 0 and the battle sign
        // in place 1, both of rank 2, the battle sign shows. A vacated place has no window and is
        // passed over.
        if (window && rank >= lastRank) {
            last = window;
            lastRank = rank;
        }
    }
    for (const auto& [entry, window] : _activeThrobbers) {
        // Compares windows, not entries, so that entries sharing the chosen window do not switch
        // it off for one another.
        if (window)
            window->Object()->SetActive(window == last);
    }
}

void ThrobberController::UpdateInputBlocker()
{
    // Remembered so that listeners hear only a change, not each update that leaves input as it
    // was.
    const bool wasBlocking = BlockingInput();
    if (!ShouldBlockInput())
        CloseAll(_activeInputBlockers);
    else if (!IsOpen(_activeInputBlockers.Get(THROBBER_INPUT_BLOCKER_KEY)))
        OpenInputBlocker();
    if (BlockingInput() != wasBlocking)
        onInputBlockingChange(BlockingInput());
}

void ThrobberController::OpenInputBlocker()
{
    const Ref<WindowController> blocker = CreateWindow(CM::THROBBER_INPUT_BLOCKER_TEMPLATE);
    // Set even when no window came: BlockingInput then still reports true, and the next update
    // that needs a blocker tries to open one again.
    _activeInputBlockers.Set(THROBBER_INPUT_BLOCKER_KEY, blocker);
    if (!blocker)
        return;
    const Ref<engine::Canvas> canvas = blocker->GetOrAddComponent<engine::Canvas>();
    canvas->OverrideSorting = true;
    canvas->SortingOrder = InputBlockerOrder;
    blocker->GetOrAddComponent<engine::CanvasHitTester>();
}

}  // namespace QEL::Stavik::UI

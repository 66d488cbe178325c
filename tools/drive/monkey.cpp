/*
 * Plays the game with random input and throws when it logs an error or leaves the player nowhere
 * to go. `Play` repeats one round: `Act` draws and performs an action, the log hook's catch is
 * looked at, a game that quit is started again, and `LookForWayOut` reads the screen. That
 * reading, `_tappable`, is what the next action draws its target from. Two counters, `_sameFor`
 * and `_lifelessFor`, tell how long the screen has not changed or has offered nothing, and each
 * must reach `StuckActions` before the player tries harder and then gives up.
 */
#include "tools/drive/monkey.h"

#include "app/application.h"
#include "app/modes/game_mode_manager.h"
#include "base/error.h"
#include "base/log.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "client/client_error_manager.h"
#include "engine/scene/frame.h"
#include "engine/scene/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/input_field.h"
#include "platform/storage/preferences.h"
#include "progression/tutorial/ftue_manager.h"
#include "tools/drive/driver.h"
#include "ui/framework/loading/throbber_controller.h"
#include "ui/framework/windows/windows_manager.h"

#include <fmt/core.h>
#include <mutex>

namespace drive {
namespace {

constexpr size_t RecentActions = 30;
constexpr int BackPresses = 3;
constexpr int StuckDrags = 40;

/// What players type when they are not careful, or are curious.
constexpr const char* Texts[] = {"", "a", "Hero of the lanterns", "  ", "ÄÖÜ ßé 漢字 한국어 🙂",
    "'; DROP TABLE accounts; --", "<b>bold</b> <color=red>", "{0} {1} %s %n \\", "9999999999999999999999",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

std::string WholePath(const std::string& path)
{
    // `ObjectsNamed` takes a path with a slash in front as the whole path. Without it, "List/Cell"
    // would also fit "Hub/List/Cell".
    return "/" + path;
}

List<std::string> Tappable()
{
    return Driver::Tree().FindAll([](const TreeLine& line) { return line.TakesTap; }).Map([](const TreeLine& line) {
        return line.Path;
    });
}

List<std::string> Visible()
{
    return Driver::Tree().Map([](const TreeLine& line) { return line.Path; });
}

/// What the player can do here. It changes when a window opens or closes, a list moves, or the mode changes.
size_t State(const List<std::string>& tappable)
{
    const auto modes = GameModeManager::Instance();
    std::string state = modes ? fmt::format("{}", static_cast<int>(modes->CurrentModeType)) : "-";
    // The line break keeps the paths apart: without it, "a" and "bc" would give the same text as
    // "ab" and "c".
    for (const std::string& path : tappable)
        state += "\n" + path;
    return std::hash<std::string>{}(state);
}

size_t State()
{
    // Reads the tree anew, where the overload above works on a list already read. The loops that
    // wait for a change need this one.
    return State(Tappable());
}

/// Whether the player has a button to press, a window to read, or a battle to watch. Figures on a stage whose battle
/// is over are not enough: they only answer a tap while it runs.
bool ShowsLife(const List<std::string>& tappable)
{
    const Ref<WindowsManager> windows = WindowsManager::Instance();
    if (windows && windows->ActiveWindows() > 0)
        return true;
    const Ref<BattleManager> battle = BattleManager::Instance();
    if (battle && battle->IsFighting() && ActorController::CurrentTurn())
        return true;
    return tappable.Any([](const std::string& path) { return engine::Canvas::RootOf(Driver::Find(WholePath(path))); });
}

bool ShowsLife()
{
    return ShowsLife(Tappable());
}

/// What holds the screen where it is, for a stuck player's report: the windows of each layer, what waits or locks the
/// input, and where the session and the tutorial stand.
std::string Standing()
{
    const Ref<WindowsManager> windows = WindowsManager::Instance();
    // Without the manager there are no layers to report, and the lines below use it unchecked.
    if (!windows)
        return "no windows";
    std::string text;
    for (const UILayer layer :
        {UILayer::SCREEN, UILayer::OVERLAY, UILayer::POPUP, UILayer::DIALOGUE, UILayer::LOADING, UILayer::CRITICAL}) {
        const Ref<SceneObject> root = windows->LayerRoot(layer);
        if (!root)
            continue;
        const Ref<engine::Canvas> canvas = root->GetComponent<engine::Canvas>();
        text += fmt::format("{}{}{}:", EnumName(layer), root->IsActiveInHierarchy() ? "" : " (hidden)",
            canvas && !canvas->IsEnabled() ? " (canvas off)" : "");
        for (const Ref<SceneObject>& child : root->Children())
            text += fmt::format(" {}{}", child->Name(), child->IsActiveSelf() ? "" : " (off)");
        text += "\n";
    }
    text += "throbbers:";
    if (const Ref<ThrobberController> throbbers = windows->ThrobberControl()) {
        for (const auto& [entry, blocks] : throbbers->ThrobberDependencies())
            text += " " + entry;
    }
    const Ref<FtueManager> tutorial = FtueManager::Instance();
    text += fmt::format("\ninput blocked: {}, tutorial lock: {}, fading: {}, fatal error: {}, tutorial step: {}\n",
        windows->BlockingInput(), windows->InTutorial(), windows->Fading(), ClientErrorManager::FatalErrorActive,
        tutorial && tutorial->InTutorial() ? tutorial->CurrentFunnelId() : "none");
    return text;
}

}  // namespace

Monkey::Monkey(uint32_t seed)
    : _dice(seed)
{
    // The game's own draws are seeded as well, so that a seed fixes more than the player's
    // choices.
    engine::Random::Seed(seed);
}

void Monkey::Play(int actions)
{
    // Other threads log too.
    std::mutex guard;
    std::string error;
    const base::LogHook hook([&](const base::LogEntry& entry) {
        const std::scoped_lock locked(guard);
        // Keeps the first error until it is taken, since those that follow are often its
        // consequences.
        if (entry.Level >= base::LogLevel::Error && error.empty())
            error = fmt::format("{} ({})", entry.Message, entry.PlaceText());
    });
    const auto takeError = [&] {
        const std::scoped_lock locked(guard);
        return std::exchange(error, "");
    };
    // The first action needs targets too; later ones get them from `LookForWayOut`.
    _tappable = Tappable();
    for (int action = 0; action < actions; ++action) {
        _recent.push_back(Act());
        if (_recent.size() > RecentActions)
            _recent.pop_front();
        ++_done;
        if (const std::string logged = takeError(); !logged.empty()) {
            if (!OnError)
                Fail("the game logged an error: " + logged);
            // `Fail` does not return, so `OnError` is set when this line is reached.
            OnError(Describe("the game logged an error: " + logged));
        }
        // Comes before the look at the screen, which needs a running game.
        if (engine::IsQuitting())
            RestartGame();
        LookForWayOut();
    }
}

int Monkey::Draw(int count)
{
    // With one choice or none it answers 0 and leaves the dice alone. Callers check for an empty
    // list first, as 0 is no valid index there.
    return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(_dice);
}

std::string Monkey::Act()
{
    // Out of 100.
    const int roll = Draw(100);
    // Each bound is the sum of the shares so far: 58 tap, 10 wait, 9 drag, 9 press back, 4 hold, 3
    // scroll and 7 type. A roll of 72 is past 68 but below 77, so it drags. To change one share,
    // move all the bounds after it.
    try {
        if (roll < 58)
            return TapSomething();
        if (roll < 68)
            return Pause();
        if (roll < 77)
            return DragSomething();
        if (roll < 86) {
            Driver::Back();
            return "back";
        }
        if (roll < 90)
            return HoldSomething();
        if (roll < 93)
            return WheelSomething();
        return TypeSomewhere();
    } catch (const base::Error& error) {
        // What was on the screen a moment ago may have gone by now, like a button under a finger that comes too late.
        return fmt::format("missed: {}", error.what());
    }
}

std::string Monkey::TapSomething()
{
    const List<std::string> targets = _tappable;
    // Waiting gives a loading screen or an animation time to bring something to tap.
    if (targets.IsEmpty())
        return Pause();
    const std::string& target = targets[Draw(targets.Count())];
    Driver::Tap(WholePath(target));
    return "tap " + target;
}

std::string Monkey::HoldSomething()
{
    const List<std::string> targets = _tappable;
    if (targets.IsEmpty())
        return Pause();
    const std::string& target = targets[Draw(targets.Count())];
    // From 0.3 to 1.7 seconds, as the draw goes from 0 to 14.
    const double seconds = 0.3 + Draw(15) * 0.1;
    Driver::Hold(WholePath(target), seconds);
    return fmt::format("hold {} {:.1f}", target, seconds);
}

std::string Monkey::DragSomething()
{
    const List<std::string> from = _tappable;
    // The drag starts on something that takes a tap but may end on any line of the tree, because a
    // place to drop things need not be tappable.
    const List<std::string> to = Visible();
    if (from.IsEmpty() || to.IsEmpty())
        return Pause();
    const std::string& start = from[Draw(from.Count())];
    const std::string& end = to[Draw(to.Count())];
    Driver::Drag(WholePath(start), WholePath(end));
    return fmt::format("drag {} {}", start, end);
}

std::string Monkey::WheelSomething()
{
    const List<std::string> targets = Visible();
    if (targets.IsEmpty())
        return Pause();
    const std::string& target = targets[Draw(targets.Count())];
    // From -3 to 3, so both directions are equally likely and one draw in seven is a wheel event
    // of zero steps.
    const int steps = Draw(7) - 3;
    Driver::Wheel(WholePath(target), static_cast<float>(steps));
    return fmt::format("wheel {} {}", target, steps);
}

std::string Monkey::TypeSomewhere()
{
    const List<std::string> fields = _tappable.FindAll([](const std::string& path) {
        return Driver::Find(WholePath(path))->GetComponent<engine::InputField>() != nullptr;
    });
    // Many screens have no field, so there this share of the rolls goes to taps.
    if (fields.IsEmpty())
        return TapSomething();
    const std::string& field = fields[Draw(fields.Count())];
    const char* text = Texts[Draw(std::ssize(Texts))];
    Driver::Type(WholePath(field), text);
    return fmt::format("type {} {}", field, text);
}

std::string Monkey::Pause()
{
    // From 0.5 to 5 seconds, in steps of a half.
    const double seconds = 0.5 + Draw(10) * 0.5;
    Driver::Run(seconds);
    return fmt::format("run {:.1f}", seconds);
}

void Monkey::LookForWayOut()
{
    _tappable = Tappable();
    // Must come before the state is taken, as it may press back and read `_tappable` again.
    LookForLife();
    const size_t state = State(_tappable);
    // Stores the new state and compares it with the one before. The first look at a screen gives 0
    // and each unchanged look adds 1, so 200 is reached at the 201st look in a row.
    _sameFor = state == std::exchange(_state, state) ? _sameFor + 1 : 0;
    if (_sameFor < StuckActions)
        return;
    // Some ways on are a drag onto one place, such as a lesson's card onto the tray: a player who finds nothing else
    // to do drags things about for a while before giving up.
    for (int drag = 0; drag < StuckDrags && State() == state; ++drag) {
        // These drags do not go through `Act`, which would have turned a target that has gone into
        // a missed action. `_tappable` still fits the screen, since the loop ends once the state
        // changes.
        try {
            DragSomething();
        } catch (const base::Error&) {
        }
        Driver::Run(0.5);
    }
    for (int press = 0; press < BackPresses && State() == state; ++press) {
        Driver::Back();
        Driver::Run(1);
    }
    // The last chance is for something slow, such as a loading screen: time runs on until the
    // state changes or `StuckSeconds` are over.
    if (State() == state && !engine::RunUntil([state] { return State() != state; }, StuckSeconds))
        Fail(fmt::format("the player is stuck: for {} actions, {} drags, {} presses of the back key and {} seconds, "
                         "nothing changed what can be tapped:\n{}{}",
            StuckActions, StuckDrags, BackPresses, StuckSeconds, Standing(), Driver::TreeText()));
    // Something changed, so the count starts over from the screen as it is now, not as it was
    // before the drags.
    _sameFor = 0;
    _tappable = Tappable();
    _state = State(_tappable);
}

void Monkey::LookForLife()
{
    // Counted apart from `_sameFor`, which goes back to 0 whenever figures on a finished stage
    // come and go.
    _lifelessFor = ShowsLife(_tappable) ? 0 : _lifelessFor + 1;
    if (_lifelessFor < StuckActions)
        return;
    for (int press = 0; press < BackPresses && !ShowsLife(); ++press) {
        Driver::Back();
        Driver::Run(1);
    }
    if (!ShowsLife() && !engine::RunUntil([] { return ShowsLife(); }, StuckSeconds))
        Fail(fmt::format("the player is stuck: for {} actions, {} presses of the back key and {} seconds, there was "
                         "no button, no window and no battle turn going on:\n{}{}",
            StuckActions, BackPresses, StuckSeconds, Standing(), Driver::TreeText()));
    _lifelessFor = 0;
    // The back key may have changed the screen, and the caller takes its state from this list.
    _tappable = Tappable();
}

void Monkey::RestartGame()
{
    // Read before the shutdown, so that the new game starts with the options of the old one.
    const LaunchOptions options = Application::Options();
    engine::Shutdown();
    platform::Preferences::Close();
    Application::Prepare(options);
    Application::Boot(options);
    ++_restarts;
    _recent.push_back("the game quit, and was started again");
}

std::string Monkey::Describe(const std::string& what) const
{
    std::string message = fmt::format("after {} actions, {}\nThe last actions:", _done, what);
    for (const std::string& action : _recent)
        message += "\n  " + action;
    return message;
}

void Monkey::Fail(const std::string& why) const
{
    throw base::Error(Describe(why));
}

}  // namespace drive

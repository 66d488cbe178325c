#pragma once

#include "base/event.h"
#include "base/ordered_map.h"
#include "engine/scene/component.h"

#include <functional>

namespace QEL::Stavik::UI {

class WindowController;

/// Keeps the set of things that the player is waiting for. It shows one throbber for them all, and blocks input while
/// any of them asks for that. An entry is a key with its blocking flag, such as "default_throbber_True".
class ThrobberController : public Component {
public:
    using WindowTable = OrderedMap<std::string, Ref<WindowController>>;

    static std::string_view GetThrobberPrefabID(std::string_view entry);

    void ShowThrobber(std::string_view key, bool blockInput);
    void HideThrobber(std::string_view key, bool blockInput);
    /// Hides everything, without raising `onInputBlockingChange`.
    void ClearDependencies();

    bool BlockingInput() const { return !_activeInputBlockers.empty(); }
    bool ShouldBlockInput() const;

    /// Whether the sign that shows stands over the middle of the screen, where a window's words are, while input is
    /// blocked: nobody could read or answer what lies beneath it. The corner sign of the connection stands aside.
    bool HidesWhatIsBeneath() const;
    /// Runs `then` once no sign hides what is beneath it any more: at once, or when the last such entry is hidden.
    /// What waits under a tag can be dropped in favour of something newer, which runs `dropped` in its place.
    void AfterTheSign(std::string tag, std::function<void()> then, std::function<void()> dropped = {});
    void DropWaiting(std::string_view tag);

    const OrderedMap<std::string, bool>& ThrobberDependencies() const { return _throbberDependencies; }
    const WindowTable& ActiveThrobbers() const { return _activeThrobbers; }
    const WindowTable& ActiveInputBlockers() const { return _activeInputBlockers; }

    Event<bool> onInputBlockingChange;

private:
    static Ref<WindowController> CreateWindow(std::string_view windowID);

    void UpdateThrobber();
    void AddThrobber(const std::string& entry);
    void DropThrobber(const std::string& entry);
    void ShowOnlyLastThrobber();
    void UpdateInputBlocker();
    void OpenInputBlocker();
    void RunWhatWaitedForTheSign();

    OrderedMap<std::string, bool> _throbberDependencies;
    /// Entries whose keys share a template share its window.
    WindowTable _activeThrobbers;
    WindowTable _activeInputBlockers;
    /// The entry in the last place is the one that shows. A new entry takes the place that was vacated last.
    List<std::string> _places;
    List<int> _vacantPlaces;
    struct Waiting {
        std::string Tag;
        std::function<void()> Then;
        std::function<void()> Dropped;
    };
    /// What waits until no sign hides what is beneath it, in the order it came.
    List<Waiting> _afterTheSign;
};

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::ThrobberController;

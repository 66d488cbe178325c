#pragma once

#include "base/event.h"
#include "base/ordered_map.h"
#include "engine/scene/component.h"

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

    OrderedMap<std::string, bool> _throbberDependencies;
    /// Entries whose keys share a template share its window.
    WindowTable _activeThrobbers;
    WindowTable _activeInputBlockers;
    /// The entry in the last place is the one that shows. A new entry takes the place that was vacated last.
    List<std::string> _places;
    List<int> _vacantPlaces;
};

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::ThrobberController;

#pragma once

#include "base/list.h"
#include "base/ref.h"
#include "ui/framework/effects/fx_ui_types.h"

namespace engine {
class SceneObject;
}

/// What the code below the screens asks of the global top bar.
class ITopBar {
public:
    ITopBar() { _all.Add(this); }
    ITopBar(const ITopBar&) = delete;
    ITopBar& operator=(const ITopBar&) = delete;
    virtual ~ITopBar() { _all.Remove(this); }

    /// Each top bar there is: the village's, and those that screens carry in their headers, as the arena does.
    static const List<ITopBar*>& All() { return _all; }

    /// Empty while no top bar is open. A hidden one still counts.
    static Ref<ITopBar> Current() { return _current; }
    static void SetCurrent(const Ref<ITopBar>& bar) { _current = bar; }

    /// `ToggleBars` on the open top bar, if there is one.
    static void Toggle(bool on, bool includeHub)
    {
        if (_current)
            _current->ToggleBars(on, includeHub);
    }

    /// `CloseBars` on the open top bar, if there is one.
    static void CloseCurrent()
    {
        if (_current)
            _current->CloseBars();
    }

    /// `FlyToCounter` on the open top bar, if there is one.
    static void PlayFlyFX(UI::FXFlyingType type)
    {
        if (_current)
            _current->FlyToCounter(type);
    }

    /// Closes the top bar and its companion bars.
    virtual void CloseBars() = 0;
    /// Shows or hides the top, side and bottom bars, and with `includeHub` the hub's buttons too.
    virtual void ToggleBars(bool on, bool includeHub) = 0;
    /// Has that currency fly to its counter.
    virtual void FlyToCounter(UI::FXFlyingType type) = 0;
    /// The plates of the currency and energy counters it shows, each whole, without the rest of the bar.
    virtual List<Ref<engine::SceneObject>> CounterPlates() const { return {}; }

private:
    static inline Ref<ITopBar> _current;
    static inline List<ITopBar*> _all;
};

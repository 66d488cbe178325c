#pragma once

#include "engine/scene/component.h"
#include "ui/framework/windows/windows_manager.h"

namespace engine {
class Animator;
class Button;
}

namespace QEL::Stavik::UI {

/// The base of every screen and popup, on the root of its template. Its opener initialises it between `OnCreated` and
/// `OnStarted`. An override of a hook calls the base's, but for a window that opens without its intro: that one leaves
/// out the base's `OnCreated`, and its template's animator starts shown. The object is named after its path, and must
/// keep that name.
class WindowController : public Component {
public:
    using Action = std::function<void()>;

    static void Describe(base::Type<WindowController>& type);

    void Init(const Ref<WindowsManager>& windowsManager) { _windowsManager = windowsManager; }
    /// Redraws the window from its data.
    virtual void Refresh() {}
    void AnimateIn();

    /// Has each of the `ActionButtons` close the window and then run the action of its index, if there is one.
    void SetUpActions(const List<Action>& windowActions);

    /// Plays the outro, then unregisters and destroys the window.
    void Close();
    /// The action runs after the outro, while the window is still registered. It replaces an earlier one, and never
    /// runs if the window's layer is swept first.
    void Close(Action onComplete);
    void OnFinishedAnimateOut();
    bool IsClosing() const { return _closing; }

    /// True for the newest popup or alert; without any, for the newest window.
    bool TopMostWindow() const { return _topMostWindow; }
    void SetTopMostWindow(bool topMost) { _topMostWindow = topMost; }

    /// Has the states "Intro" and "Outro". Without one, the window closes inside `Close`.
    Ref<engine::Animator> WindowAnimator;
    List<Ref<engine::Button>> ActionButtons;
    /// The dimmer is as dark as the largest wish of all open windows.
    float DimmerOpacity = 0.5f;
    /// Switches off the 3D camera and hides the global bars, which it would cover anyway.
    bool FullScreen = false;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Routine AnimateOut();

    Ref<WindowsManager> _windowsManager;
    Ref<engine::Camera> _superCamera;
    Action _onFinishedAnimateOut;
    RoutineHandle _outro;
    bool _closing = false;
    bool _topMostWindow = false;
};

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::WindowController;

#pragma once

#include "base/ordered_map.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/loading/busy.h"
#include "ui/framework/windows/screen_ratio.h"
#include "ui/framework/windows/ui_layer.h"

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
}

namespace QEL::Stavik::UI {

class DimmerController;
class FaderController;
class MainUIController;
class ThrobberController;
class WindowController;

/// Opens, stacks, dims and closes every screen, popup and throbber of the game, on a canvas that outlives all scenes.
/// A path names a template of the UI bundle, such as "UI/MainUI", and has one open window at most.
class WindowsManager : public base::Object {
public:
    using WindowCallback = std::function<void(Ref<SceneObject> window)>;

    /// Builds the one manager and its main UI. The UI bundle must be open.
    static Ref<WindowsManager> Create();
    /// Empty until `Create`.
    static Ref<WindowsManager> Instance();

    /// Opens a window and gives its controller, which is empty without the template or the manager:
    /// `WindowsManager::Open<BountyPopup>(path, UILayer::POPUP)->Init(bounty)`.
    template<class T = WindowController>
    static Ref<T> Open(std::string_view path, UILayer layer)
    {
        return Instance() ? ControllerOf<T>(Instance()->OpenWindow(path, layer)) : nullptr;
    }

    template<class T = WindowController>
    static void OpenAsync(std::string path, UILayer layer, std::function<void(Ref<T>)> onOpen)
    {
        const auto deliver = [onOpen = std::move(onOpen)](Ref<SceneObject> window) { onOpen(ControllerOf<T>(window)); };
        Instance()->OpenWindowAsync(std::move(path), deliver, layer);
    }

    /// A hide names the same key and flag as the show that it undoes. These three do nothing without a manager.
    static void ShowThrobber(std::string_view key, bool blockInput);
    static void HideThrobber(std::string_view key, bool blockInput);
    static void ClearThrobbers();

    /// Empty when the template is missing. A window that is open already comes back as it is, in its own layer;
    /// one that is closing does not count as open.
    Ref<SceneObject> OpenWindow(std::string_view path, UILayer layer);
    /// Shows the busy indicator while the template loads. Here the template must have a `WindowController`.
    void OpenWindowAsync(std::string path, WindowCallback callback, UILayer layer);
    void OnWindowClosed(const Ref<WindowController>& controller);
    /// Also destroys whatever else lies in the layer, windows in their outro included; but not in `LOADING`.
    /// The swept windows stay listed, and the dimmer where it was, until the next refresh.
    void CloseAllWindows(UILayer layer);
    /// Forgets the windows that were destroyed unannounced, and puts the dimmer behind the newest popup or none.
    /// Every open and close does this; call it after a sweep when nothing is about to open or close.
    void RefreshDimmer();

    /// True until the window's close has finished.
    bool IsWindowOpen(std::string_view windowName) const { return _activeWindows.Contains(windowName); }
    /// The window of that template, unless it is closing. Windows are named after their template.
    Ref<SceneObject> FindOpenWindow(std::string_view path) const;
    /// The newest window of the layer that is not closing.
    Ref<WindowController> TopWindow(UILayer layer) const;
    /// In all layers, with the throbbers.
    int ActiveWindows() const { return _windowControllers.Count(); }
    /// Counts every object in the layer, be it a window or not.
    int ActiveWindows(UILayer layer) const;

    /// For what is no window: it is not registered and dims nothing.
    void AddToCanvas(const Ref<SceneObject>& go, UILayer layer);
    /// The object that holds the layer's windows; empty for `NONE`.
    Ref<SceneObject> LayerRoot(UILayer layer) const;
    /// Shows or hides the layers below `LOADING`.
    void ForceToggleLayers(bool toggle, UILayer ignoreLayer = UILayer::NONE);

    /// Holds or lets go of the full-screen input blocker for `holder`. It stands while any holder still alive holds
    /// it: a holder's release lifts no other's hold, and one that goes away without letting go lets go with it.
    void ToggleInputBlock(base::Object* holder, bool on);
    bool BlockingInput() const;
    /// Drops the holds of holders gone, and stands the blocker again if a layer sweep took it from live ones.
    void SyncInputBlock();
    /// While on, neither the main canvas nor any canvas of the scene takes touches, however late it was made; only what
    /// the tutorial shows does.
    void TriggerTutorial(bool on);
    bool InTutorial() const { return _inTutorial; }

    /// Calls back at once when the screen is covered, or being covered, already. An empty path is the usual view.
    void FadeOutToLoadingView(std::function<void()> onFadeOut, std::string_view path = {}, bool showLoadingView = true);
    /// Calls back at once, and starts no fade, unless the screen is fully covered.
    void FadeInFromLoadingView(std::function<void()> onFadeIn = {});
    /// From the start of a fade-out to the end of the fade-in.
    bool Fading() const;
    /// Shows a tip on the loading view. An empty id hides it.
    void SetLoadingText(std::string_view locID);

    Ref<engine::Canvas> MainCanvas() const { return _mainCanvas; }
    Ref<engine::Camera> GetUICamera() const { return _uiCamera; }
    Ref<ThrobberController> ThrobberControl() const { return _throbberController; }
    int CanvasSortOrder() const;
    void SetCanvasSortOrder(int order);
    ScreenRatio GetScreenRatio() const;
    float GetScaleFactor() const;
    float GetPlaneDistance() const;
    /// The world length of one pixel on the main canvas, as it was at the first call.
    float GetCamUnit();
    /// The world point on the main canvas that lies over a screen point.
    Vec3 ScreenToUIPoint(Vec3 position) const;
    /// The same for a point of the 3D scene. Without the 3D camera the point comes back unchanged.
    Vec3 SuperCamToUICam(Vec3 position) const;

    Ref<SceneObject> LoadPrefab(std::string_view path) const;
    void SendSlowConnectionTelemetry() const;

private:
    struct Config {
        Ref<WindowController> Controller;
        UILayer Layer = UILayer::NONE;
    };

    template<class T>
    static Ref<T> ControllerOf(const Ref<SceneObject>& window)
    {
        return window ? window->GetComponent<T>() : nullptr;
    }

    void BindMainUI();
    Ref<SceneObject> OpenFromTemplate(const Ref<SceneObject>& original, std::string_view path, UILayer layer);
    void ShowOnTop(const Ref<SceneObject>& window, UILayer layer);
    void ForgetPathOf(const Ref<SceneObject>& window);
    void RemoveLayerObjects(UILayer layer);
    void ResumeInterruptedCloses();

    /// The fader, which is made on first use.
    Ref<FaderController> InitFader();
    void ShowLoadingView(std::string_view path);
    void HideLoadingView();
    void FadeOut(bool hasThrobber, std::function<void()> onFade);
    void FadeIn(std::function<void(bool isLastFade)> onFadeIn);

    Ref<engine::Canvas> _mainCanvas;
    Ref<engine::Camera> _uiCamera;
    Ref<engine::CanvasGroup> _inputGroup;
    Ref<MainUIController> _mainUIController;
    Ref<DimmerController> _dimmerController;
    Ref<ThrobberController> _throbberController;
    Ref<FaderController> _faderController;
    Ref<SceneObject> _loadingView;
    std::string _loadingPrefab;
    Ref<SceneObject> _inputBlocker;
    /// Those that hold the input blocker, each once.
    List<Ref<base::Object>> _inputBlockHolders;
    /// In the order in which they were opened.
    List<Config> _windowControllers;
    /// By path, which is also the name of a window's object.
    OrderedMap<std::string, Ref<SceneObject>> _activeWindows;
    std::optional<float> _cameraUnit;
    bool _inTutorial = false;
};

}  // namespace QEL::Stavik::UI

using QEL::Stavik::UI::WindowsManager;

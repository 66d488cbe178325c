/*
 * Opens windows from templates and keeps them in two records: a list in opening order, which
 * decides the dimmer and the topmost window, and a map from path to object, which keeps a path
 * from being opened twice. An open registers the new window, refreshes the dimmer and then puts
 * the window in its layer. A finished close comes back through OnWindowClosed, which clears both
 * records. A layer sweep destroys objects directly and leaves stale list entries, so code that
 * walks the list must check the controllers or refresh first.
 */
#include "ui/framework/windows/windows_manager.h"

#include "base/log.h"
#include "client/data/constants/template_paths.h"
#include "client/data/constants/ui_constants.h"
#include "engine/assets/instantiate.h"
#include "engine/render/camera.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "presentation/audio/audio_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/loading/fader_controller.h"
#include "ui/framework/loading/throbber_controller.h"
#include "ui/framework/windows/dimmer_controller.h"
#include "ui/framework/windows/main_ui_controller.h"
#include "ui/framework/windows/window_controller.h"

#include <ranges>

namespace QEL::Stavik::UI {
namespace {

namespace CM = ConstantsManager::CM;

Ptr<WindowsManager> _instance;

const engine::ShutdownStep ForgetManager{[] { _instance = nullptr; }};

}  // namespace

Ref<WindowsManager> WindowsManager::Create()
{
    // Instance already returns this manager while its main UI is being built, but its canvas and
    // controllers are still empty then.
    _instance = New<WindowsManager>();
    _instance->BindMainUI();
    return _instance;
}

Ref<WindowsManager> WindowsManager::Instance()
{
    return _instance;
}

void WindowsManager::BindMainUI()
{
    Ref<SceneObject> canvas = SceneObject::Find(CM::UI_CANVAS);
    // A canvas that the scene already holds is adopted together with its camera. Otherwise the
    // main UI is built from its template and kept across scenes.
    if (canvas) {
        _uiCamera = SceneObject::Find(CM::UI_CAMERA)->GetComponent<engine::Camera>();
    } else {
        const Ref<SceneObject> mainUI = LoadPrefab(CM::MAIN_UI_TEMPLATE);
        mainUI->KeepAcrossScenes();
        canvas = mainUI->FindChild(CM::UI_CANVAS);
        _uiCamera = mainUI->FindChild(CM::UI_CAMERA)->GetComponent<engine::Camera>();
    }
    _mainCanvas = canvas->GetComponent<engine::Canvas>();
    _inputGroup = canvas->GetComponent<engine::CanvasGroup>();
    _mainUIController = canvas->GetComponent<MainUIController>();
    _dimmerController = canvas->GetComponent<DimmerController>();
    _throbberController = canvas->GetOrAddComponent<ThrobberController>();
    // The critical layer shows only while a window of its own is open: until then it would hold every touch.
    _mainUIController->ToggleCriticalComponents(false);
}

Ref<SceneObject> WindowsManager::LoadPrefab(std::string_view path) const
{
    return UIManager::LoadPrefab(path);
}

Ref<SceneObject> WindowsManager::OpenWindow(std::string_view path, UILayer layer)
{
    if (const Ref<SceneObject> open = FindOpenWindow(path))
        return open;
    const Ref<SceneObject> original = UIManager::LoadPrefab(path, false);
    return original ? OpenFromTemplate(original, path, layer) : nullptr;
}

void WindowsManager::OpenWindowAsync(std::string path, WindowCallback callback, UILayer layer)
{
    // The early return and the finished load both end here, so each takes down the busy indicator
    // that this request put up, before the callback runs. The callback gets an empty window if
    // none could be opened.
    const auto finish = [callback = std::move(callback)](const Ref<SceneObject>& window) {
        HideBusy();
        if (callback)
            callback(window);
    };
    ShowBusy();
    if (const Ref<SceneObject> open = FindOpenWindow(path)) {
        finish(open);
        return;
    }

    const auto onLoaded = Keep(this, [this, path, layer, finish](const Ref<SceneObject>& original) {
        // Another request for the same path may have finished meanwhile.
        Ref<SceneObject> window = FindOpenWindow(path);
        // A missing template, or one without a controller, leaves the window empty; OpenWindow
        // would add a plain controller to the latter instead.
        if (!window && ControllerOf<WindowController>(original))
            window = OpenFromTemplate(original, path, layer);
        finish(window);
    });
    UIManager::LoadPrefabAsync(path, onLoaded, false);
}

Ref<WindowController> WindowsManager::TopWindow(UILayer layer) const
{
    for (const Config& config : std::views::reverse(_windowControllers)) {
        if (config.Layer == layer && config.Controller && !config.Controller->IsClosing())
            return config.Controller;
    }
    return {};
}

Ref<SceneObject> WindowsManager::FindOpenWindow(std::string_view path) const
{
    const Ref<SceneObject> window = _activeWindows.Get(path);
    const Ref<WindowController> controller = ControllerOf<WindowController>(window);
    // A closing window does not count, so its path can be opened again while the outro plays; two
    // objects then share the name for a while.
    return controller && !controller->IsClosing() && !window->IsDoomed() ? window : nullptr;
}

Ref<SceneObject> WindowsManager::OpenFromTemplate(
    const Ref<SceneObject>& original, std::string_view path, UILayer layer)
{
    const Ref<SceneObject> window = Instantiate(original, _mainCanvas->Object());
    window->SetName(std::string(path));
    const Ref<WindowController> controller = window->GetOrAddComponent<WindowController>();
    controller->Init(this);
    _windowControllers.Add({controller, layer});
    RefreshDimmer();
    // The refresh has just moved the dimmer to the end of its siblings, so the window must enter
    // its layer afterwards to lie in front.
    ShowOnTop(window, layer);
    // This replaces the entry of an older window that is still closing under the same path.
    _activeWindows.Set(path, window);

    if (layer == UILayer::POPUP)
        AudioManager::PlaySound("ui_panel_woosh");
    return window;
}

void WindowsManager::ShowOnTop(const Ref<SceneObject>& window, UILayer layer)
{
    AddToCanvas(window, layer);
    window->SetAsLastSibling();
    window->SetActive(true);
    if (!Fading())
        return;

    // A throbber that opens during a fade shares the cover's layer, and must not show through it.
    _faderController->Object()->SetAsLastSibling();
    // Moved after the fader, the loading view ends up in front of it.
    if (_loadingView)
        _loadingView->SetAsLastSibling();
}

void WindowsManager::OnWindowClosed(const Ref<WindowController>& controller)
{
    _windowControllers.RemoveAll([&](const Config& config) { return config.Controller == controller; });
    RefreshDimmer();
    if (controller)
        ForgetPathOf(controller->Object());
    // The refresh above has dropped the entries of dead windows, so the last one left has a live
    // object.
    if (!_windowControllers.IsEmpty())
        _windowControllers.back().Controller->Object()->SetAsLastSibling();
}

void WindowsManager::ForgetPathOf(const Ref<SceneObject>& window)
{
    // The path may have been opened anew while this window was closing.
    if (_activeWindows.Get(window->Name()) == window)
        _activeWindows.Remove(window->Name());
}

void WindowsManager::CloseAllWindows(UILayer layer)
{
    // A copy, because a window that cannot play its outro unregisters within Close and would
    // change the list under the loop.
    const List<Config> windows = _windowControllers;
    for (const Config& config : windows | std::views::reverse) {
        if (config.Layer == layer && config.Controller)
            config.Controller->Close();
    }
    // The fader and the loading view live in the loading layer.
    if (layer != UILayer::NONE && layer != UILayer::LOADING)
        RemoveLayerObjects(layer);
}

void WindowsManager::RemoveLayerObjects(UILayer layer)
{
    const List<Ref<SceneObject>> objects = _mainUIController->LayerRoot(layer)->Children();
    for (const Ref<SceneObject>& object : objects | std::views::reverse) {
        if (object == _dimmerController->DimmerObject)
            continue;
        // These objects go without OnWindowClosed, so their paths are released here; otherwise
        // IsWindowOpen would go on reporting them.
        ForgetPathOf(object);
        Destroy(object);
    }
    // The list entries of swept windows, and the dimmer behind them, wait for the next refresh.
}

void WindowsManager::RefreshDimmer()
{
    _dimmerController->SetAsLastSibling();
    _windowControllers.RemoveAll(
        [](const Config& config) { return !config.Controller || config.Controller->Object()->IsDoomed(); });

    float opacity = 0;
    std::optional<Config> dimmed;
    bool critical = false;
    // Take a screen with opacity 0.5, then popup A with 0.7 and popup B with 0.3: the dimmer gets
    // 0.7, the largest, and stands behind B, the last popup or critical window in the list. B
    // alone ends up topmost, since each flag is cleared first.
    for (const Config& config : _windowControllers) {
        config.Controller->SetTopMostWindow(false);
        opacity = std::max(opacity, config.Controller->DimmerOpacity);
        if (config.Layer == UILayer::POPUP || config.Layer == UILayer::CRITICAL)
            dimmed = config;
        critical = critical || config.Layer == UILayer::CRITICAL;
    }

    // The critical layer shows, and holds every touch that its windows leave, while one of them is open.
    if (!critical) {
        // With no critical window listed, the layer's canvas goes off below, and a live object
        // left in it would vanish unexplained. So it is named in the log.
        for (const Ref<SceneObject>& left : LayerRoot(UILayer::CRITICAL)->Children()) {
            const Ref<WindowController> window = ControllerOf<WindowController>(left);
            if (left->IsActiveSelf() && !left->IsDoomed() && !(window && window->IsClosing()))
                base::LogError("The critical layer hides a window that nobody opened: {}", left->Name());
        }
    }
    _mainUIController->ToggleCriticalComponents(critical);

    _dimmerController->EnableDimmer(dimmed.has_value());
    if (!dimmed) {
        if (!_windowControllers.IsEmpty())
            _windowControllers.back().Controller->SetTopMostWindow(true);
        return;
    }

    _dimmerController->SetDimmerOpacity(opacity);
    dimmed->Controller->SetTopMostWindow(true);
    // The dimmer was moved last at the top, so the popup goes in front of it again. A critical
    // window keeps its place among its siblings.
    if (dimmed->Layer == UILayer::POPUP)
        dimmed->Controller->Object()->SetAsLastSibling();
}

int WindowsManager::ActiveWindows(UILayer layer) const
{
    return _mainUIController->GetWindowCount(layer);
}

void WindowsManager::AddToCanvas(const Ref<SceneObject>& go, UILayer layer)
{
    _mainUIController->AddToLayer(go, layer);
}

Ref<SceneObject> WindowsManager::LayerRoot(UILayer layer) const
{
    return _mainUIController->LayerRoot(layer);
}

void WindowsManager::ForceToggleLayers(bool toggle, UILayer ignoreLayer)
{
    _mainUIController->ForceToggleLayers(toggle, ignoreLayer);
    if (toggle)
        ResumeInterruptedCloses();
}

void WindowsManager::ResumeInterruptedCloses()
{
    // Hiding a window ends its outro, after which nothing would take it and its dimmer away.
    for (const Config& config : List(_windowControllers)) {
        // Close without an action keeps the one stored earlier. It restarts an outro that was cut
        // short and leaves a running one alone.
        if (config.Controller && config.Controller->IsClosing())
            config.Controller->Close();
    }
}

}  // namespace QEL::Stavik::UI

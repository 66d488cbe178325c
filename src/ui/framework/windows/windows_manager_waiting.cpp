// What keeps the player waiting: throbbers, input locks, fades and the loading view.

#include "app/modes/game_mode_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/telemetry_manager.h"
#include "engine/input/hit_tester.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/loading/fader_controller.h"
#include "ui/framework/loading/loading_screen_protip_controller.h"
#include "ui/framework/loading/throbber_controller.h"
#include "ui/framework/windows/main_ui_controller.h"
#include "ui/framework/windows/windows_manager.h"

namespace QEL::Stavik::UI {
namespace {

namespace CM = ConstantsManager::CM;

Ref<ThrobberController> Throbbers()
{
    // The static throbber calls share this check, so they do nothing before Create or after
    // shutdown.
    const Ref<WindowsManager> manager = WindowsManager::Instance();
    return manager ? manager->ThrobberControl() : nullptr;
}

}  // namespace

void WindowsManager::ShowThrobber(std::string_view key, bool blockInput)
{
    if (const Ref<ThrobberController> throbbers = Throbbers())
        throbbers->ShowThrobber(key, blockInput);
}

void WindowsManager::HideThrobber(std::string_view key, bool blockInput)
{
    if (const Ref<ThrobberController> throbbers = Throbbers())
        throbbers->HideThrobber(key, blockInput);
}

void WindowsManager::ClearThrobbers()
{
    if (const Ref<ThrobberController> throbbers = Throbbers())
        throbbers->ClearDependencies();
}

void WindowsManager::SendSlowConnectionTelemetry() const
{
    TelemetryManager::Send(
        {.eventType = "slow_connection", .str_1 = EnumName(GameModeManager::Instance()->CurrentModeType)});
}

void WindowsManager::ToggleInputBlock(base::Object* holder, bool on)
{
    // One that is gone holds nothing any more, and is dropped with the others gone.
    if (holder && holder->IsAlive()) {
        const Ref<base::Object> who = holder;
        // A holder is listed once, so however often it took the hold, one release gives it up.
        if (on && !_inputBlockHolders.Contains(who))
            _inputBlockHolders.Add(who);
        else if (!on)
            _inputBlockHolders.Remove(who);
    }
    SyncInputBlock();
}

// Derives the blocker from the list of holders alone, so it can run on each tick. With no live
// holder the blocker is destroyed; with one, a blocker still standing is switched on, and a
// missing or doomed one is built anew in the dialogue layer.
void WindowsManager::SyncInputBlock()
{
    _inputBlockHolders.RemoveAll([](const Ref<base::Object>& holder) { return !holder; });
    if (_inputBlockHolders.IsEmpty())
        Destroy(std::exchange(_inputBlocker, nullptr));
    else if (_inputBlocker && !_inputBlocker->IsDoomed())
        _inputBlocker->SetActive(true);
    else
        _inputBlocker = UIManager::Create(CM::INPUT_BLOCKER_TEMPLATE, _mainUIController->DialogueLayer);
}

bool WindowsManager::BlockingInput() const
{
    // Asks the holders and not the blocker object, and skips dead ones, so the answer does not
    // depend on when the last sync ran.
    return _throbberController->BlockingInput()
        || _inputBlockHolders.Any([](const Ref<base::Object>& holder) { return static_cast<bool>(holder); });
}

void WindowsManager::TriggerTutorial(bool on)
{
    // The group's flag is the inverse of the tutorial's: turning the tutorial on clears it,
    // turning it off sets it again.
    _inputGroup->BlocksHits = !on;
    // The scene's own canvases, the map's, the book's and the tree's among them, are held by the lock on the input
    // itself, so that one made after the lock began is held too. The main canvas passes, and its group holds all
    // under it but what the tutorial shows.
    if (const Ref<engine::HitTester> tester = _mainCanvas->GetComponent<engine::HitTester>())
        tester->PassesLock = true;
    engine::HitTester::LockInput(on);
    _inTutorial = on;
}

void WindowsManager::FadeOutToLoadingView(std::function<void()> onFadeOut, std::string_view path, bool showLoadingView)
{
    const FaderController::State state = InitFader()->FaderState();
    // While the cover is still coming down the callback runs at once too, before the screen is
    // fully covered, and the path asked for is ignored.
    if (state == FaderController::State::FADING_OUT || state == FaderController::State::FADE_OUT_IDLE) {
        if (onFadeOut)
            onFadeOut();
        return;
    }
    if (showLoadingView)
        ShowLoadingView(path);
    FadeOut(true, std::move(onFadeOut));
}

void WindowsManager::FadeInFromLoadingView(std::function<void()> onFadeIn)
{
    // This includes a fade-out still under way: the callback runs at once, and the loading view is
    // left as it is.
    if (InitFader()->FaderState() != FaderController::State::FADE_OUT_IDLE) {
        if (onFadeIn)
            onFadeIn();
        return;
    }
    FadeIn(Keep(this, [this, onFadeIn = std::move(onFadeIn)](bool isLastFade) {
        // The loading view goes only with the last fade, while the caller's callback runs either
        // way, after the view is hidden.
        if (isLastFade)
            HideLoadingView();
        if (onFadeIn)
            onFadeIn();
    }));
}

bool WindowsManager::Fading() const
{
    return _faderController && _faderController->Fading;
}

void WindowsManager::SetLoadingText(std::string_view locID)
{
    if (const auto tip = ControllerOf<LoadingScreenProtipController>(_loadingView))
        tip->SetProTip(locID);
}

Ref<FaderController> WindowsManager::InitFader()
{
    if (!_faderController) {
        _faderController = UIManager::Create<FaderController>(CM::FADER_TEMPLATE, _mainUIController->LoadingLayer);
        _faderController->Init(false);
    }
    return _faderController;
}

void WindowsManager::ShowLoadingView(std::string_view path)
{
    if (path.empty())
        path = CM::DEFAULT_LOADING_TEMPLATE;
    // A hidden view of the same path is used again. For another path the old view is destroyed at
    // once, so that the two never stand in the layer together.
    if (!_loadingView || path != _loadingPrefab) {
        DestroyImmediate(_loadingView);
        _loadingView = UIManager::Create(path, _mainUIController->LoadingLayer);
        _loadingPrefab = path;
    }
    _loadingView->SetActive(true);
    // The fader was made before this, so the view goes last to lie in front of it.
    _loadingView->SetAsLastSibling();
}

void WindowsManager::HideLoadingView()
{
    // Hidden and not destroyed, so that the next fade to the same path needs no new view.
    if (_loadingView)
        _loadingView->SetActive(false);
}

void WindowsManager::FadeOut(bool hasThrobber, std::function<void()> onFade)
{
    InitFader()->FadeOut(hasThrobber, std::move(onFade));
}

void WindowsManager::FadeIn(std::function<void(bool)> onFadeIn)
{
    // The tip is hidden before the cover starts to lift.
    SetLoadingText({});
    InitFader()->FadeIn(std::move(onFadeIn));
}

}  // namespace QEL::Stavik::UI

/*
 * Plays one movie at a time, and `m` is set for as long as it runs. `PlayMovie` hooks up the
 * events; once the video is ready, `MovieStart` leads to `Play`, which turns off the cameras and
 * starts it. The natural end and the skip button both finish in `MovieEnd`, which removes the
 * objects, turns the cameras back on and reports to the caller. Creating the screen, offering the
 * skip and removing objects are virtual, so that a platform can change them.
 */
#include "app/movies/movie_player.h"

#include "client/data/constants/template_paths.h"
#include "engine/assets/content.h"
#include "engine/assets/instantiate.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/widgets/button.h"
#include "engine/video/video_player.h"
#include "platform/device/screen.h"
#include "presentation/camera/super_cam_controller.h"
#include "presentation/camera/super_cam_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace {

constexpr float SkipButtonSeconds = 3;

bool IsPlayerTouching()
{
    return Input::TouchCount() > 0 || Input::WasMousePressed() || Input::WasKeyReleased(engine::Key::Escape);
}

}  // namespace

void MoviePlayer::PlayMovie(const std::string& movieFile, Callback cb, bool showSkip)
{
    skipped = false;
    if (m)
        return;
    callback = std::move(cb);
    platform::Screen::SetSleepTimeout(platform::Screen::NeverSleep);

    m = CreateScreen();
    m->Load(movieFile);
    m->Ready.Add(this, &MoviePlayer::MovieStart);
    m->Ended.Add(this, &MoviePlayer::MovieEnd);
    if (showSkip)
        OfferSkip();
}

Ref<engine::VideoPlayer> MoviePlayer::CreateScreen()
{
    return Instantiate("MoviePlayerGroup")->FindChild("MoviePlayerScreen")->GetComponent<engine::VideoPlayer>();
}

void MoviePlayer::CreateSkipButton()
{
    _skipObject = UIManager::LoadPrefab(ConstantsManager::CM::SKIP_MOVIE_BUTTON_TEMPLATE);
    _skipButton = _skipObject->GetComponentInChildren<engine::Button>();
    _skipButton->Object()->SetActive(false);
    _skipButton->Clicked.Add(this, &MoviePlayer::MovieSkipEnd);
    StartRoutine(WatchForTouches());
}

Routine MoviePlayer::WatchForTouches()
{
    // Starts at the limit, so the button stays hidden until the first touch. A touch resets the
    // count to 0 and shows the button; without further touches it hides again once the count
    // reaches 3.
    _timeSinceTouch = SkipButtonSeconds;
    for (;;) {
        _timeSinceTouch = IsPlayerTouching() ? 0 : _timeSinceTouch + engine::Time::Delta();
        _skipButton->Object()->SetActive(_timeSinceTouch < SkipButtonSeconds);
        co_await NextFrame();
    }
}

void MoviePlayer::MovieStart()
{
    StartRoutine(Play());
}

Routine MoviePlayer::Play()
{
    co_await FixedStep();
    if (const auto windows = WindowsManager::Instance())
        TurnOffCamera(windows->GetUICamera());
    if (const auto rig = SuperCamManager::MainCamera())
        TurnOffCamera(rig->Cam());
    m->Play();
}

void MoviePlayer::TurnOffCamera(const Ref<engine::Camera>& camera)
{
    // A camera that was already off is not recorded, or `MovieEnd` would turn it on.
    if (!camera || !camera->IsEnabled())
        return;
    camera->SetEnabled(false);
    _camerasTurnedOff.Add(camera);
}

void MoviePlayer::MovieSkipEnd()
{
    skipped = true;
    MovieEnd();
}

void MoviePlayer::MovieEnd()
{
    // Ends the touch watcher before its button goes, and a pending `Play` before its player does.
    StopAllRoutines();
    if (const Ref<engine::VideoPlayer> player = std::exchange(m, nullptr)) {
        player->Ready.RemoveAll(this);
        player->Ended.RemoveAll(this);
        Dismiss(player->Object()->Parent());
    }
    if (const Ref<SceneObject> skip = std::exchange(_skipObject, nullptr))
        Dismiss(skip);
    for (const Ref<engine::Camera>& camera : std::exchange(_camerasTurnedOff, {})) {
        if (camera)
            camera->SetEnabled(true);
    }
    engine::Content::UnloadUnused();
    // The player, the button and the camera list are cleared by now, so the callback may start
    // another movie. A second `MovieEnd` finds no callback and reports nothing.
    if (const Callback done = std::exchange(callback, nullptr))
        done(skipped);
}

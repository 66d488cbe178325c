#pragma once

#include "engine/scene/singleton.h"

namespace engine {
class Button;
class Camera;
class VideoPlayer;
}

/// Shows a movie over everything, with a skip button that appears when the screen is touched.
class MoviePlayer : public Singleton<MoviePlayer> {
public:
    using Callback = std::function<void(bool skipped)>;

    static constexpr auto IntroMovie = "zanth.mp4";

    /// While another movie runs this does nothing, and `cb` is never called.
    void PlayMovie(const std::string& movieFile, Callback cb, bool showSkip);
    bool IsPlaying() const { return m != nullptr; }

    /// The video is ready.
    virtual void MovieStart();
    void MovieEnd();
    void MovieSkipEnd();

protected:
    /// Makes the camera and the screen, and returns the screen's player.
    virtual Ref<engine::VideoPlayer> CreateScreen();
    virtual void OfferSkip() { CreateSkipButton(); }
    /// Takes a part of the show off the screen.
    virtual void Dismiss(const Ref<SceneObject>& object) { Destroy(object); }

    void CreateSkipButton();

private:
    Routine Play();
    Routine WatchForTouches();
    void TurnOffCamera(const Ref<engine::Camera>& camera);

    Ref<engine::VideoPlayer> m;
    Callback callback;
    Ref<SceneObject> _skipObject;
    Ref<engine::Button> _skipButton;
    float _timeSinceTouch = 0;
    bool skipped = false;
    /// Those that were on before the movie.
    List<Ref<engine::Camera>> _camerasTurnedOff;
};

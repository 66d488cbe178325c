#pragma once

#include "app/movies/movie_player.h"

/// The movie player of iOS, where a video does not survive a pause. It offers skipping only once the video is ready,
/// and hides its objects instead of destroying them.
class MoviePlayeriOS : public MoviePlayer {
public:
    void MovieStart() override;

protected:
    Ref<engine::VideoPlayer> CreateScreen() override;
    void OfferSkip() override { _showSkip = true; }
    void Dismiss(const Ref<SceneObject>& object) override { object->SetActive(false); }
    void OnApplicationPause(bool paused) override;

private:
    bool _showSkip = false;
};

/*
 * Keeps the movie's objects across scenes and puts off the skip button until the video is ready;
 * coming back from a pause ends the movie.
 */
#include "app/movies/movie_player_ios.h"

#include "engine/assets/instantiate.h"
#include "engine/video/video_player.h"

Ref<engine::VideoPlayer> MoviePlayeriOS::CreateScreen()
{
    // Cleared before `OfferSkip` can set it, so that an earlier movie's request does not linger.
    _showSkip = false;
    const Ref<SceneObject> group = Instantiate("MoviePlayerGroupiOS");
    group->KeepAcrossScenes();
    return group->GetComponentInChildren<engine::VideoPlayer>();
}

void MoviePlayeriOS::MovieStart()
{
    MoviePlayer::MovieStart();
    if (_showSkip)
        CreateSkipButton();
}

void MoviePlayeriOS::OnApplicationPause(bool paused)
{
    if (!paused && IsPlaying())
        MovieEnd();
}

/*
 * Plays a movie against its own clock. `Load` prepares decoder, sound and texture and leaves the
 * player stopped; `Tick` first raises `Ready`, then, once `Play` was called, shows the frame due
 * and moves the clock on. Since the frame follows from the time, slow ticks skip pictures instead
 * of slowing the movie.
 */
#include "engine/video/video_player.h"

#include "base/log.h"
#include "base/type.h"
#include "engine/assets/content.h"
#include "engine/assets/content_index.h"
#include "engine/ui/image.h"
#include "platform/device/gpu.h"

namespace engine {

void VideoPlayer::Describe(base::Type<VideoPlayer>& type)
{
    type.Base<Component>()
        .Field("Ready", &VideoPlayer::Ready)
        .Field("Ended", &VideoPlayer::Ended)
        .Method("Play", &VideoPlayer::Play);
}

void VideoPlayer::Load(std::string_view movieName)
{
    Stop();
    // Without a dot, `rfind` gives `npos` and the whole name is kept.
    const std::string id = fmt::format("movies/{}", movieName.substr(0, movieName.rfind('.')));
    const ContentFile* file = ContentIndex::Find(id + ".ogv");
    _movie = file ? MovieDecoder::Open(file->Bytes()) : nullptr;
    _time = 0;
    _shownFrame = -1;
    _readyIsDue = true;
    _sound = GetOrAddComponent<AudioSource>();
    _sound->Clip = Content::Load<AudioClip>(id);
    // `Ready` is still due here, and after `Play` the zero length leads straight to `Ended`.
    if (!_movie) {
        base::LogError("There is no movie {} that can be played", movieName);
        return;
    }

    _picture = New<Texture>(_movie->Size().x, _movie->Size().y);
    if (const Ref<Image> screen = GetComponent<Image>())
        screen->SetTexture(_picture);
}

void VideoPlayer::Play()
{
    if (!std::exchange(_playing, true) && _sound && _time == 0)
        _sound->Play();
}

void VideoPlayer::Stop()
{
    _playing = false;
    if (_sound)
        _sound->Stop();
}

float VideoPlayer::Length() const
{
    return _movie ? static_cast<float>(_movie->FrameCount()) / _movie->FramesPerSecond() : 0;
}

void VideoPlayer::Tick()
{
    if (std::exchange(_readyIsDue, false)) {
        Ready();
        return;
    }
    if (!_playing)
        return;
    if (_time >= Length()) {
        // Stopped before the event, so a listener can load and start another movie without this
        // call halting it.
        Stop();
        Ended();
        return;
    }
    ShowFrame(base::FloorToInt(_time * _movie->FramesPerSecond()));
    _time += Time::UnscaledDelta();
}

void VideoPlayer::ShowFrame(int frame)
{
    // Without a GPU nothing is decoded. At 60 ticks and 30 frames a second, every other tick finds
    // its frame already shown.
    if (platform::gpu::IsAvailable() && std::exchange(_shownFrame, frame) != frame)
        _picture->SetPixels(_movie->Picture(frame));
}

}  // namespace engine

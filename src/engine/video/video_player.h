#pragma once

#include "base/event.h"
#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/video/movie_decoder.h"

namespace engine {

/// Plays a movie in the `Image` of its object, in unscaled time; without a window it just takes as long.
/// "intro.mp4" names content/movies/intro.ogv, whose sound, if it has any, is intro.sound.yaml beside it.
class VideoPlayer : public Component {
public:
    static void Describe(base::Type<VideoPlayer>& type);

    /// `Ready` follows on a later frame. A movie that cannot be read is logged, and then has no length.
    void Load(std::string_view movieName);
    void Play();
    /// Without `Ended`.
    void Stop();
    bool IsPlaying() const { return _playing; }
    /// In seconds.
    float Length() const;

    Event<> Ready;
    Event<> Ended;

protected:
    void Tick() override;
    void OnDisabled() override { Stop(); }

private:
    void ShowFrame(int frame);

    std::unique_ptr<MovieDecoder> _movie;
    Ptr<Texture> _picture;
    Ref<AudioSource> _sound;
    bool _readyIsDue = false;
    bool _playing = false;
    float _time = 0;
    int _shownFrame = -1;
};

}  // namespace engine

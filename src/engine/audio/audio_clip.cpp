/*
 * Turns a score into a clip whose samples are rendered on a worker. Rendering starts in the
 * constructor when there is an output, otherwise at the first ReadySamples call, and its result is
 * kept for later calls. The worker holds its own copy of the score and a share of the Rendering,
 * so the clip may be destroyed while the worker still runs.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/asset_kind.h"
#include "engine/audio/audio_listener.h"
#include "platform/worker.h"

#include <atomic>

namespace engine {

namespace {

const AssetKind SoundFiles{".sound.yaml", [](const ContentFile& file) { return AudioClip::FromJson(file.Yaml()); }};

}  // namespace

struct AudioClip::Rendering {
    Samples Result;
    std::atomic<bool> Done = false;
};

Ptr<AudioClip> AudioClip::FromJson(const base::Json& json)
{
    const Ptr<AudioClip> clip = New<AudioClip>(Score::FromJson(json));
    clip->Name = json.Place();
    return clip;
}

AudioClip::AudioClip(Score score)
    : _score(std::move(score))
    , _length(_score.Length())
{
    if (AudioListener::Output())
        StartRendering();
}

std::shared_ptr<const Samples> AudioClip::ReadySamples()
{
    if (!_rendering)
        StartRendering();
    // Shares ownership of the whole Rendering, so the samples stay valid after the clip is gone.
    return _rendering->Done ? std::shared_ptr<const Samples>(_rendering, &_rendering->Result) : nullptr;
}

void AudioClip::StartRendering()
{
    _rendering = std::make_shared<Rendering>();
    platform::RunOnWorker([rendering = _rendering, score = _score] {
        rendering->Result = score.Render();
        // Set last, so a reader that sees true also sees the finished samples.
        rendering->Done = true;
    });
}

}  // namespace engine

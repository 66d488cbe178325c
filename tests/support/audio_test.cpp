/*
 * Starts the audio manager on its two bundles, and lets tests add content of their own and see
 * which sounds are there.
 */
#include "tests/support/audio_test.h"

#include "app/setup.h"
#include "core/asset_manager.h"
#include "engine/assets/content_index.h"

AudioTest::AudioTest()
{
    // The flag is static and outlives the fixture, so the destructor clears it for the next test.
    Setup::fromMenu = true;
    const Ref<AssetManager> assets = Spawn<AssetManager>();
    assets->LoadBundle("audio_bundle");
    assets->LoadBundle("audiostream_bundle");
    // The manager is added only once both bundles are open.
    RunUntil([&] { return assets->GetBundles().Count() == 2; });
    audio = assets->AddComponent<AudioManager>();
    RunFrames();
}

AudioTest::~AudioTest()
{
    Setup::fromMenu = false;
}

void AudioTest::AddToBundle(const std::string& bundle, std::string_view path, std::string yaml)
{
    engine::ContentIndex::Add(fmt::format("bundles/{}/{}", bundle, path), std::move(yaml));
    AssetManager::Instance()->UnloadBundle(bundle, false);
    AssetManager::Instance()->LoadBundle(bundle);
    RunUntil([&] { return AssetManager::Instance()->GetBundle(bundle) != nullptr; });
}

Ref<AudioEvent> AudioTest::MakeEvent(std::string_view fields)
{
    // The count goes up first, so the ids run event1.yaml, event2.yaml and so on, and no event
    // replaces another within a test.
    const std::string id = fmt::format("event{}.yaml", ++_eventCount);
    // Doubled braces stand for single ones: the fields "a: 1" give "{use: audio/sfx, AudioEvent:
    // {a: 1}}".
    engine::ContentIndex::Add(id, fmt::format("{{use: audio/sfx, AudioEvent: {{{}}}}}", fields));
    return engine::Content::Template(id)->GetComponent<AudioEvent>();
}

List<std::string> AudioTest::OneShots() const
{
    return audio->instanceRoot->Children().Map([](const Ref<SceneObject>& holder) { return holder->Name(); });
}

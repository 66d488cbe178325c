/*
 * Checks how long a source plays, how loud it sounds and how a score is rendered. Without an
 * output, only the clock decides when a clip ends. With a Loopback in place, the tests measure the
 * sound that comes out, each time against the level of an untouched source. The score tests need
 * no engine and look at the samples or the error text directly.
 */
#include "engine/audio/audio_source.h"

#include "base/json.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/frame.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback.h"
#include "tests/support/thrown_message.h"

namespace {

using namespace engine;
using testing::HasSubstr;

Ptr<AudioClip> ClipOf(std::string_view yaml)
{
    return AudioClip::FromJson(base::Json::ParseYaml(yaml, "test.yaml"));
}

class AudioSourceTest : public EngineTest {
protected:
    // One note with a step of 4 makes a clip of four seconds. The source below is a member, so it
    // exists before this body runs.
    AudioSourceTest() { source->Clip = ClipOf("{sine: A4, step: 4}"); }

    Ref<AudioSource> source = Spawn<AudioSource>();
};

TEST_F(AudioSourceTest, WithoutAnOutputAClipEndsAfterItsLengthInUnscaledTime)
{
    // Game time stands still, yet the clip must run on.
    Time::SetScale(0);
    // Double pitch halves the four seconds to two. The source still plays after 1.9 s and has
    // ended after 2.1 s; the 5 s of pause in between do not count.
    source->Pitch = 2;
    source->Play();
    RunFor(1.9);
    AudioListener::SetPaused(true);
    RunFor(5);
    AudioListener::SetPaused(false);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.2);
    EXPECT_FALSE(source->IsPlaying());

    source->Loop = true;
    source->Play();
    RunFor(5);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ASoundReachesTheOutputWithItsPitchVolumePanAndDistance)
{
    Loopback loopback;
    source->Play();
    const float full = loopback.Level(0.2);
    EXPECT_GT(full, 0.2f);
    EXPECT_NEAR(loopback.StrengthOf(440), full, 0.02f);

    source->Pitch = 2;
    source->Volume = 0.5f;
    AudioListener::SetVolume(0.5f);
    // Half the source volume times half the listener volume leaves a quarter.
    EXPECT_NEAR(loopback.Level(), full / 4, 0.01f);
    EXPECT_NEAR(loopback.StrengthOf(880), full / 4, 0.01f);

    source->SpatialBlend = 1;
    source->Object()->SetPosition({0, 0, 5});
    Spawn<AudioListener>()->Object()->SetPosition({0, 0, 3});
    // The listener is 2 units away, which halves the quarter to an eighth.
    EXPECT_NEAR(loopback.Level(), full / 8, 0.01f);

    source->Pan = 1;
    const Loopback::Peak panned = loopback.Listen();
    EXPECT_GT(panned.Right, 5 * panned.Left);
}

TEST_F(AudioSourceTest, MutePauseAndDestructionSilenceIt)
{
    Loopback loopback;
    source->Play();
    const std::function<void(bool)> switches[]
        = {[&](bool on) { source->Mute = on; }, AudioListener::SetPaused, SetPaused};
    for (const auto& silence : switches) {
        silence(true);
        EXPECT_LT(loopback.Level(), 0.001f);
        silence(false);
        EXPECT_GT(loopback.Level(), 0.2f);
    }
    Destroy(source);
    EXPECT_LT(loopback.Level(), 0.001f);
}

TEST(Score, ALoopIsAsLongAsItsStepsAndJoinsWithoutAClick)
{
    const Score score = Score::FromJson(base::Json::ParseYaml(
        "{loop: true, reverb: 0.3, step: 0.25, parts: [{harp: C3 - | . G3+C4}, {flute: E4, repeat: 2}]}", ""));
    const std::vector<float> samples = score.Render().Values;
    // Four steps of 0.25 s make exactly one second, so the reverb must not lengthen the loop.
    EXPECT_EQ(samples.size(), size_t{Samples::Rate});
    EXPECT_NEAR(samples.front(), samples.back(), 0.05f);
    // Rendering scales the loudest sample to 0.5.
    EXPECT_NEAR(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.5f, 1e-3f);
}

TEST(Score, AMistakeIsReportedWithItsPlace)
{
    EXPECT_THAT(ThrownMessage([] { ClipOf("bell: C4 H2"); }), HasSubstr("test.yaml:1: 'H2' is not a note"));
    EXPECT_THAT(ThrownMessage([] { ClipOf("kazoo: C4"); }), HasSubstr("'kazoo' is neither"));
}

}  // namespace

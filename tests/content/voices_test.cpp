/*
 * Checks the heroes' spoken lines twice over: as bare sound and on the figures that speak them.
 * The first test renders ten audio files to samples and measures length, loudness and balance of
 * pitches, needing no scene. The second builds hero figures in a running scene, triggers the idle
 * timeout and waits until the matching line plays. Both get their paths from the same hero names,
 * and the second also picks its figures by them.
 */
#include "app/setup.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset_kind.h"
#include "engine/assets/content.h"
#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "engine/audio/score.h"
#include "fx/actor/actor_animation_control.h"
#include "presentation/audio/actor_audio_controller.h"
#include "presentation/audio/animation_event_controller.h"
#include "tests/support/audio_test.h"

#include <cmath>
#include <numbers>

namespace {

constexpr const char* Heroes[] = {"dizuzir", "scarecrow", "tinman", "lion", "jack"};

/// A hero's two lines: the one its figure weaves into the idle timeout, and the one of its stretch in battle.
std::string VoiceFile(std::string_view hero, std::string_view line)
{
    // The path has no extension because callers add their own: Render appends .yaml to find the
    // content, and the figure test .prefab to load the event.
    return fmt::format("audio_bundle/Events/General/AudioEvent_chr_{}_voice_{}", hero, line);
}

// Only the first clip of the file is rendered. A missing file throws, so the test fails with the
// file's name instead of measuring an empty sound.
engine::Samples Render(const std::string& file)
{
    const engine::ContentFile* found = engine::ContentIndex::Find(file + ".yaml");
    if (!found)
        throw std::runtime_error("there is no " + file);
    return engine::Score::FromJson(found->Yaml()["clips"][0]).Render();
}

/// How strong each of a few dozen pitches from 55 to 7000 hertz is over the whole sound, as a unit vector.
std::vector<double> Spectrum(const engine::Samples& sound)
{
    std::vector<double> bands;
    double total = 0;
    // 1.189 is close to the fourth root of two, so the bands lie four to an octave: 55, 65.4, 77.8
    // and so on, 28 in all.
    for (double hertz = 55; hertz < 7000; hertz *= 1.189) {
        const double step = 2 * std::numbers::pi * hertz / engine::Samples::Rate;
        double real = 0;
        double imaginary = 0;
        // Correlates the sound with a cosine and a sine of the same pitch. Their hypotenuse does
        // not depend on where in its cycle a tone begins.
        for (size_t i = 0; i < sound.Values.size(); ++i) {
            real += sound.Values[i] * std::cos(step * static_cast<double>(i));
            imaginary += sound.Values[i] * std::sin(step * static_cast<double>(i));
        }
        bands.push_back(std::hypot(real, imaginary));
        total += bands.back() * bands.back();
    }
    // Scaling to length one takes loudness out, so two sounds compare by their mix of pitches
    // alone.
    for (double& band : bands)
        band /= std::sqrt(total);
    return bands;
}

/// Seconds until it falls for good below a hundredth of its peak (40 decibels down).
double Seconds(const engine::Samples& sound)
{
    float peak = 0;
    for (const float value : sound.Values)
        peak = std::max(peak, std::abs(value));
    // Searches from the back, so quiet gaps within the sound do not end it. If the last loud
    // sample has index 9, the distance to rend is 10 samples. In a silent sound none exceeds the
    // peak of 0, which gives 0 seconds.
    const auto last = std::ranges::find_if(
        sound.Values.rbegin(), sound.Values.rend(), [&](float value) { return std::abs(value) > peak / 100; });
    return static_cast<double>(sound.Values.rend() - last) / engine::Samples::Rate;
}

double Loudness(const engine::Samples& sound)
{
    double sum = 0;
    for (const float value : sound.Values)
        sum += value * value;
    // The root mean square covers every sample, so silence at the end of a file lowers it too.
    return std::sqrt(sum / static_cast<double>(sound.Values.size()));
}

TEST(Voices, AreShortAudibleAndEachSoundsUnlikeTheOthers)
{
    std::vector<std::pair<std::string, std::vector<double>>> heard;
    for (const char* hero : Heroes) {
        for (const char* line : {"idle", "stretch"}) {
            const std::string file = VoiceFile(hero, line);
            SCOPED_TRACE(file);
            const engine::Samples sound = Render(file);
            const double seconds = Seconds(sound);
            // Under the ending of the look about, and never a whisper against the sounds of the battle.
            EXPECT_THAT(seconds, testing::AllOf(testing::Gt(0.5), testing::Lt(1.8)));
            EXPECT_GT(Loudness(sound), 0.03);
            heard.emplace_back(file, Spectrum(sound));
        }
    }
    for (size_t a = 0; a < heard.size(); ++a) {
        for (size_t b = a + 1; b < heard.size(); ++b) {
            // The dot product of two unit vectors with no negative parts runs from 0, no shared
            // pitches, to 1, the same mix. For example (0.6, 0.8) and (0.8, 0.6) give 0.96, which
            // is too alike.
            double likeness = 0;
            for (size_t band = 0; band < heard[a].second.size(); ++band)
                likeness += heard[a].second[band] * heard[b].second[band];
            EXPECT_LT(likeness, 0.9) << heard[a].first << " sounds like " << heard[b].first;
        }
    }
}

// Setup::fromMenu is static and outlives the test, so the former value is kept and put back in the
// destructor, even when an assertion ends the test early.
class HeroFigure : public AudioTest {
protected:
    HeroFigure()
        : _fromMenu(std::exchange(Setup::fromMenu, true))
    {
    }
    ~HeroFigure() override { Setup::fromMenu = _fromMenu; }

private:
    bool _fromMenu;
};

TEST_F(HeroFigure, OfEveryHeroAndEvolutionSaysItsLineAsItLooksAbout)
{
    int heard = 0;
    for (const engine::ContentFile* file : engine::ContentIndex::Files("characters_bundle/chr_")) {
        const std::string id = std::string(engine::AssetKind::NameOf(*file));
        // Takes the plain hero and its evolutions: for lion, chr_lion and ids that begin with
        // chr_lion_evo. Other ids that merely begin with chr_lion do not count.
        const auto isHero = [&](const char* hero) {
            return id == fmt::format("chr_{}", hero) || id.starts_with(fmt::format("chr_{}_evo", hero));
        };
        const auto hero = std::ranges::find_if(Heroes, isHero);
        if (hero == std::end(Heroes))
            continue;
        SCOPED_TRACE(id);
        const Ref<SceneObject> figure = engine::Instantiate(engine::Content::Template(file->Key()));
        RunFrames();
        const auto audio = figure->GetComponent<ActorAudioController>();
        ASSERT_TRUE(audio && figure->GetComponent<AnimationEventController>());

        const auto animator = figure->GetComponent<engine::Animator>();
        const Ptr<engine::AnimationClip> clip = animator->Controller()->ClipFor("DefaultTimeoutIdle");
        const auto calls = [&](std::string_view function) {
            return clip->Events.Any([&](const engine::ClipEvent& event) { return event.Function == function; });
        };
        EXPECT_TRUE(calls("PlayAnimAudio") && calls("AnimEvent"));

        animator->SetTrigger("idle_timeout");
        const Ref<AudioEvent> line = AudioEvent::Load(VoiceFile(*hero, "idle") + ".prefab");
        // Polls while frames run, since the line is started by an event inside the clip and not by
        // the trigger itself.
        EXPECT_TRUE(RunUntil([&] { return figure->GetComponent<AudioEmitter>()->GetIsPlaying(line); }, 2));
        ++heard;
        Destroy(figure);
        RunFrames();
    }
    // The loop skips ids it does not know without a word, so this count is what notices a figure
    // that is gone or renamed.
    EXPECT_EQ(heard, 15);
}

}  // namespace

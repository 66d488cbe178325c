/*
 * Plays events through an emitter and looks at what reaches its source: the clip, the volume and
 * the pan, and which scene objects remain afterwards. The later tests build on the same emitter
 * for mixes, sequences, random intervals, footsteps and idle voices. Time passes only as the tests
 * run frames, so the moments at which they look can be worked out exactly.
 */
#include "base/type.h"
#include "battle/flow/battle_manager.h"
#include "core/messenger.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "fx/actor/actor_animation_control.h"
#include "presentation/audio/actor_footstep_controller.h"
#include "presentation/audio/animation_event_controller.h"
#include "presentation/audio/audio_jukebox_sequenced.h"
#include "presentation/audio/audio_mixer.h"
#include "presentation/audio/audio_randomizer.h"
#include "tests/support/audio_test.h"

namespace {

using testing::ElementsAre;

class AudioEmitterTest : public AudioTest {
protected:
    /// The index of the clip that each of so many plays chose, or -1 for one that was skipped.
    std::vector<int> Choices(std::string_view fields, int plays)
    {
        const Ref<AudioEvent> event
            = MakeEvent(fmt::format("clips: [{{sine: A4}}, {{sine: B4}}, {{sine: C5}}], {}", fields));
        std::vector<int> choices;
        // A refused play ends the loop early, and the shorter list then fails the comparison. A
        // play skipped by chance is not a refusal and still adds its -1.
        while (std::ssize(choices) < plays && emitter->Play(event))
            choices.push_back(event->m_AudioClips.IndexOf(source->Clip));
        return choices;
    }

    // The order of these members matters, as the source is fetched from the emitter declared
    // before it.
    Ref<AudioEvent> drone = MakeEvent("loop: true, clips: [{sine: A4}]");
    Ref<AudioEmitter> emitter = Spawn<AudioEmitter>();
    Ref<AudioSource> source = emitter->GetComponent<AudioSource>();
};

TEST_F(AudioEmitterTest, AnEventChoosesItsClipsByItsRule)
{
    // Three clips and four plays, so the last play wraps round to the first clip.
    EXPECT_THAT(Choices("select: sequential", 4), ElementsAre(0, 1, 2, 0));
    EXPECT_THAT(Choices("chanceToNotPlay: 99", 3), ElementsAre(-1, -1, -1));
    const std::vector<int> varied = Choices("select: randomNoRepeat", 50);
    EXPECT_EQ(std::ranges::adjacent_find(varied), varied.end());

    // An event without a category is refused outright.
    drone->m_AudioCategory = nullptr;
    EXPECT_FALSE(emitter->Play(drone));
}

TEST_F(AudioEmitterTest, AReversedFadeGoesOnFromItsLevelAndSparesASharedEvent)
{
    constexpr float frame = 1 / 30.0f;
    emitter->Play(drone);
    emitter->FadeIn(2);
    // FadeIn has already taken one frame's step, so this completes half a second of a two-second
    // fade: 0.5 / 2 = 0.25.
    emitter->Update(0.5f - frame);
    EXPECT_NEAR(source->Volume, 0.25f, 1e-4f);
    emitter->FadeOut(1);
    // The way down starts at 0.25 and not at full volume. At 1 per second a frame takes off 1/30,
    // leaving about 0.217, which the next 0.3 seconds use up.
    EXPECT_NEAR(source->Volume, 0.25f - frame, 1e-4f);

    RunFor(0.3);
    EXPECT_FALSE(emitter->GetIsPlaying());
    EXPECT_TRUE(drone);
}

TEST_F(AudioEmitterTest, ExtraVoicesFollowOrStayBehindAndGoWhenTheyEnd)
{
    const int objects = SceneObject::LiveCount();
    for (const auto mode : {AudioEmitter::PlayMode::Stack, AudioEmitter::PlayMode::Breadcrumb}) {
        emitter->m_PlayMode = mode;
        emitter->Play(drone);
    }
    emitter->Object()->SetPosition({5, 0, 0});
    const auto voices
        = engine::FindComponents<AudioSource>().FindAll([](const auto& voice) { return voice->IsPlaying(); });
    // The stacked voice moved along to 5 with the emitter, while the breadcrumb stayed at 0 where
    // it was dropped.
    EXPECT_THAT(voices.Map([](const auto& voice) { return voice->Object()->Position().x; }), ElementsAre(5, 0));

    emitter->Stop();
    // Voices are not cleared away while the listener is paused, even after a stop; both go once it
    // is released.
    AudioListener::SetPaused(true);
    RunFrames();
    EXPECT_EQ(SceneObject::LiveCount(), objects + 2);
    AudioListener::SetPaused(false);
    RunFrames();
    EXPECT_EQ(SceneObject::LiveCount(), objects);
}

TEST_F(AudioEmitterTest, PansByTheAngleFromTheBattleListener)
{
    audio->battleListener = SceneObject::Create();
    emitter->usePan = true;
    emitter->panObject = SceneObject::Create();
    // The expected values fit the angle divided by 45 and held to -1 to 1: 30 gives 0.667, and -60
    // would give -1.33.
    for (const auto [degrees, pan] : {std::pair(0.0f, 0.0f), {30, 0.667f}, {-60, -1}}) {
        emitter->panObject->SetPosition(engine::Euler(0, degrees, 0) * Vec3(0, 0, 4));
        RunFrames();
        EXPECT_NEAR(source->Pan, pan, 0.001f);
    }
}

TEST_F(AudioEmitterTest, TheMostImportantMixHoldsACategoryAndThePlayersVolumeReplacesItsLevel)
{
    const Ptr<AudioCategory> category = drone->m_AudioCategory;
    const auto addMix = [&](int priority, float decibels) {
        const Ref<AudioMix> mix = Spawn<AudioMix>();
        mix->SetAudioCategories({category});
        mix->SetPriority(priority);
        mix->SetVolumeDB(decibels);
        mix->SetFadeOutTime(1);
        RunFrames();
        return mix;
    };
    const Ref<AudioMix> urgent = addMix(50, -20);
    addMix(100, -6);
    addMix(100, -40);
    // The lower number is the more important, so the mix at 50 decides: -20 dB is a factor of 0.1.
    EXPECT_NEAR(category->GetVolumeScalar(), 0.1f, 1e-3f);

    AudioMixer::Instance()->ActivateAudioMix(urgent, true);
    AudioMixer::Instance()->DeactivateAudioMix(urgent, false, true);
    // The mix was in force before the extra activation, so a single deactivation does not end it.
    EXPECT_TRUE(urgent->GetIsActive());
    DestroyImmediate(urgent);
    RunFor(0.5);
    // Of two equal priorities the earlier one wins, here -6 dB or about 0.5. Half of the
    // one-second fade leads from 0.1 to 0.3.
    EXPECT_NEAR(category->GetVolumeScalar(), 0.3f, 1e-2f);

    audio->SetVolume(AudioManager::SFX, 0.8f);
    RunFor(1);
    // The -6 dB mix is still there; multiplied with it, the volume would be about 0.4.
    EXPECT_FLOAT_EQ(category->GetVolumeScalar(), 0.8f);
}

TEST_F(AudioEmitterTest, ASequenceMovesOnByDurationOrWhenItsSoundEnds)
{
    const Ref<AudioEvent> last = MakeEvent("clips: [{sine: A4, step: 1}]");
    const Ref<AudioJukeboxSequenced> jukebox = Spawn<AudioJukeboxSequenced>();
    // The first node ends after two seconds, the empty one is passed over, and the last has no
    // duration and so ends with its sound.
    jukebox->m_AudioJukeboxSequenceNodes = {{drone, 2}, {}, {last}};
    const Ref<AudioEmitter> output = jukebox->GetComponent<AudioEmitter>();
    RunFor(1.5);
    // A restart is ignored while the sequence runs. At 2.5 seconds the drone's two are over and
    // the last event sounds; a true restart would still be one second into the drone.
    Messenger<>::Broadcast(jukebox->Object(), "Restart");
    RunFor(1);
    EXPECT_TRUE(output->GetIsPlaying(last));
    EXPECT_FALSE(output->GetIsPlaying(drone));
    RunFor(1);
    EXPECT_FALSE(output->GetIsPlaying());
    Messenger<>::Broadcast(jukebox->Object(), "Restart");
    EXPECT_TRUE(output->GetIsPlaying(drone));
}

TEST_F(AudioEmitterTest, ARandomizerWaitsForItsIntervalAndForTheLastSound)
{
    const Ref<AudioRandomizer> randomizer = emitter->AddComponent<AudioRandomizer>();
    const Ref<AudioEvent> event = MakeEvent("select: sequential, clips: [{sine: A4, step: 3}, {sine: B4}]");
    randomizer->Setup(event->Object(), 2);
    randomizer->StartTimer();
    std::vector<int> heard;
    // These pauses look at 1.8, 2.2, 4.8 and 5.2 seconds. The first clip starts at 2 and lasts 3,
    // so the interval that ends at 4 has to wait until 5 for the second clip.
    for (const double pause : {1.8, 0.4, 2.6, 0.4}) {
        RunFor(pause);
        heard.push_back(event->m_AudioClips.IndexOf(source->Clip));
    }
    EXPECT_THAT(heard, ElementsAre(-1, 0, 0, 1));
}

TEST_F(AudioEmitterTest, FootstepsGoByTheActorsNameAndSoundOnlyInBattle)
{
    const Ref<ActorFootstepController> feet = Spawn<ActorFootstepController>("tinman_golem");
    // There is no battle manager yet, so this step stays silent and is missing from the list
    // below.
    feet->PlayFootstep();
    Spawn<BattleManager>();
    feet->PlayFootstep();
    // A name that matches no special footstep falls back to the dirt sound.
    Spawn<ActorFootstepController>("someone")->PlayFootstep();
    EXPECT_THAT(OneShots(), ElementsAre("AudioEvent_mv_chr_golem_foot", "AudioEvent_foot_dirt"));
}

TEST_F(AudioEmitterTest, ModelsThatShareAnIdleClipShareOneVoiceEvent)
{
    AddToBundle(
        "audio_bundle", "Events/General/AudioEvent_chr_owl_voice_idle.yaml", "{use: audio/sfx, clips: [{flute: A4}]}");
    const auto controller = engine::AnimatorController::FromJson(
        base::Json::ParseYaml("{use: {DefaultIdle: {length: 1}}, clips: {DefaultIdle: {length: 2}}}", ""));
    Ref<engine::Animator> model;
    for (int i = 0; i < 2; ++i) {
        model = Spawn<engine::Animator>();
        model->SetController(controller);
        model->AddComponent<ActorAnimationControl>()->UniqueMoveID = "owl";
        model->AddComponent<AnimationEventController>();
    }
    RunFrames();
    // Both models use this one clip, so the second must find the event already there; a second
    // copy would start the voice twice in each pass.
    EXPECT_EQ(controller->Clips()[0]->Events.Count(), 1);
    EXPECT_TRUE(model->GetComponent<AudioEmitter>()->GetIsPlaying());
}

}  // namespace

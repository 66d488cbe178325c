/*
 * Tests the audio manager by the ids it hands out, by the sounds and streams it keeps alive, and
 * by the signal that reaches the output, which a Loopback measures. Loudness is mostly taken
 * relative to a level measured earlier in the same test. Fades need time to run, so the waits
 * between calls decide which stage of a fade is seen.
 */
#include "base/text.h"
#include "core/asset_manager.h"
#include "core/messenger.h"
#include "platform/storage/preferences.h"
#include "presentation/audio/global_settings.h"
#include "tests/support/audio_test.h"
#include "tests/support/loopback.h"

namespace {

using testing::ElementsAre;
using AudioManagerTest = AudioTest;

constexpr std::string_view ShortBeep = "clips: [{sine: A4}]";

TEST_F(AudioManagerTest, TheRepeatGuardNeedsAPauseSinceTheLastRequest)
{
    const Ref<AudioEvent> beep = MakeEvent(ShortBeep);
    std::vector<bool> played;
    for (const double pause : {0.0, 0.2, 0.2, 0.4}) {
        RunFor(pause);
        played.push_back(audio->PlayUI(beep, true) != AudioManager::NoSound);
    }
    // The third request comes 0.4 seconds after the sound that played, but only 0.2 after the
    // refused one, so refusals renew the guard too. The fourth has its full pause.
    EXPECT_THAT(played, ElementsAre(true, false, false, true));
    // The guard goes by event and not by content: another event with the same recipe plays at
    // once.
    EXPECT_NE(audio->PlayUI(MakeEvent(ShortBeep), true), AudioManager::NoSound);
}

TEST_F(AudioManagerTest, FinishedSoundsAreRetiredOneAFrame)
{
    const Ref<AudioEvent> beep = MakeEvent(ShortBeep);
    const int first = audio->PlayUI(beep);
    for (int i = 1; i < 10; ++i)
        audio->PlayUI(beep);
    RunUntil([&] { return !audio->IsAudioEmitterPlaying(first); });
    // All ten sounds end together. One is gone when the wait ends, and eight more frames leave
    // one.
    RunFrames(8);
    EXPECT_EQ(OneShots().Count(), 1);
}

TEST_F(AudioManagerTest, TheFastForwardSoundsAreHeardWhileTheBattlesEffectsAreMuted)
{
    Loopback loopback;
    audio->LoadAudioBank("battle");
    audio->ToggleMute(true, AudioManager::SFX);
    const auto level = [&](const char* entry) {
        const int id = audio->PlayFromAudioBank(std::string("battle_") + entry);
        float heard = 0;
        // Takes the loudest of 15 short stretches, 0.45 seconds in all, so a sound that starts
        // softly or pulses is still caught.
        for (int frame = 0; frame < 15; ++frame)
            heard = std::max(heard, loopback.Level(0.03));
        audio->StopFromId(id);
        // Lets the stopped sound die away so that it does not count towards the next measurement.
        RunFor(1);
        return heard;
    };
    // An ordinary battle sound must be silent here, or the checks on the fast-forward sounds would
    // prove nothing about the mute.
    EXPECT_LT(level("lose"), 0.001f);
    for (const char* entry : {"ff_2x_start", "ff_2x_loop", "ff_3x_loop"})
        EXPECT_GT(level(entry), 0.01f) << entry;
}

/// Every key that the game plays from a bank, by bank.
const std::pair<std::string, std::string_view> Banks[] = {
    {"battle",
        "ability_button ability_tag chestdrop critical dodge ff_2x_loop ff_2x_start ff_3x_loop ff_3x_stop gong "
        "lose "
        "mana pvp_woosh starpanel target_select wave_1 win"},
    {"Hub",
        "bookofrecords campaign gacha gemcrafting mailbox prismshop pvp rainbow store tree_collect tree_grow "
        "tree_yawn whoosh"},
    {"Gacha", "reveal_loop"},
    {"Gem", "add remove"},
    {"charactermanagement", "evolve"},
    {"map", "unlock_gate unlock_node"},
    {"Spellbook", "card_error card_place magic_loop page_flip panel_magical"},
    {"UI", "chain_drop click panel_woosh speech_bubble topbar_satchel"},
    {"UI_FX",
        "cardreveal char_levelup_open inventory_done inventory_inc might_flash newability player_levelup_open "
        "progress_bar progress_bar_end stat_tick star_1 star_2 star_3 star_4 star_5"},
};

TEST_F(AudioManagerTest, TheBanksHoldEveryKeyThatTheGamePlays)
{
    std::vector<std::pair<std::string, int>> plays;
    for (const auto& [bank, entries] : Banks) {
        audio->LoadAudioBank(bank);
        for (const std::string& entry : base::Split(entries, ' '))
            plays.emplace_back(entry, audio->PlayFromAudioBank(bank + "_" + entry));
    }
    // Longer than the six seconds that the next test allows a one-shot, so only loops can still be
    // playing.
    RunFor(7);
    for (const auto& [entry, id] : plays) {
        EXPECT_NE(id, AudioManager::NoSound) << entry;
        EXPECT_EQ(audio->IsAudioEmitterPlaying(id), entry.ends_with("_loop")) << entry;
        audio->StopFromId(id);
    }
    RunFor(0.6);
    EXPECT_THAT(OneShots(), ElementsAre());

    // This takes the keys of UI_FX away as well, since they begin with the same letters. Upper and
    // lower case make no difference to loading, unloading or playing.
    audio->UnloadAudioBank("ui");
    EXPECT_EQ(audio->PlayFromAudioBank("ui_fx_stat_tick"), AudioManager::NoSound);
    EXPECT_NE(audio->PlayFromAudioBank("BATTLE_WIN"), AudioManager::NoSound);
}

TEST_F(AudioManagerTest, EveryBankKeyHasAShortSoundOfItsOwn)
{
    // With the ringing after its last note. Fanfares for a win, a level or an evolution run longest.
    constexpr float LongestOneShot = 6;
    std::set<std::string> recipes;
    for (const auto& [bank, entries] : Banks) {
        audio->LoadAudioBank(bank);
        for (const std::string& entry : base::Split(entries, ' ')) {
            // This looks in the map itself, whose keys are in lower case, so the name has to be
            // converted first.
            const Ref<AudioEvent> event = audio->AudioBanks().Get(base::ToLower(bank + "_" + entry));
            // Has to stop the test at once, because the next lines use the event and its first
            // clip.
            ASSERT_TRUE(event && event->GetHasAudioClips()) << entry;
            const Ptr<AudioClip> clip = event->FirstClip();
            // The clip's name stands for its recipe, so a failed insertion means that two keys
            // would sound the same.
            EXPECT_TRUE(recipes.insert(clip->Name).second) << entry << " sounds like another key";
            if (!entry.ends_with("_loop"))
                EXPECT_LE(clip->Length(), LongestOneShot) << entry;
        }
    }
}

TEST_F(AudioManagerTest, VolumeDuckingAndMuteAreHeardAtTheOutput)
{
    Loopback loopback;
    audio->PlayUI(MakeEvent("clips: [{sine: A4, step: 4}]"));
    const float full = loopback.Level(0.2);
    ASSERT_GT(full, 0.2f);

    audio->SetVolume(AudioManager::MUSIC, 0);
    // The music volume of 0 must not touch this sound; only the 0.5 of its own category does.
    audio->SetVolume(AudioManager::SFX, 0.5f);
    EXPECT_NEAR(loopback.Level() / full, 0.5f, 0.01f);
    audio->ToggleMute(true);
    EXPECT_LT(loopback.Level() / full, 0.001f);
    audio->ToggleMute(false);

    audio->SetDuckMultiplier(AudioManager::SFX, 0.2f, 1);
    // Halfway through the one-second change the multiplier is 0.6, and with the volume of 0.5 that
    // makes 0.3. At its end it is 0.2, which gives 0.1.
    EXPECT_NEAR(loopback.Level(0.5) / full, 0.3f, 0.02f);
    EXPECT_NEAR(loopback.Level(0.7) / full, 0.1f, 0.01f);
    Messenger<>::Broadcast(GlobalSettings::GetObject(), "ToggleIsAudioMuted");
    EXPECT_LT(loopback.Level() / full, 0.001f);
}

/// Has two pieces of music, each a single tone.
class MusicTest : public AudioTest {
protected:
    MusicTest()
    {
        AddToBundle("audiostream_bundle", "Music/low.yaml", "AudioEvent: {clips: [{sine: A4, step: 4}]}");
        AddToBundle("audiostream_bundle", "Music/high.yaml", "AudioEvent: {clips: [{sine: A5, step: 4}]}");
    }

    static bool IsSounding()
    {
        return engine::FindComponents<AudioSource>().Any([](const auto& source) { return source->IsPlaying(); });
    }

    void Play(const std::string& id, double thenWait = 0.2)
    {
        audio->PlayMusic(id, 0);
        RunFor(thenWait);
    }
};

TEST_F(MusicTest, NewMusicCrossFadesAndTheOldStreamIsReleased)
{
    Loopback loopback;
    audio->PlayMusic("low");
    // Long enough for the fade-in to finish, so this is the full level that the later strengths
    // are measured against.
    const float full = loopback.Level(1.5);
    // Held to see the release: the reference turns false once the event is destroyed.
    const Ref<AudioEvent> old = audio->GetMusicAudioEvent();

    audio->PlayMusic("high");
    loopback.Listen(0.55);
    // The two tones are an octave apart, at 440 and 880 Hz, so each can be measured while both
    // sound. Near the middle of the fade each has about half its strength.
    EXPECT_NEAR(loopback.StrengthOf(440) / full, 0.5f, 0.1f);
    EXPECT_NEAR(loopback.StrengthOf(880) / full, 0.5f, 0.1f);
    loopback.Listen(0.7);
    EXPECT_LT(loopback.StrengthOf(440) / full, 0.05f);
    EXPECT_FALSE(old);
    EXPECT_FALSE(AssetManager::Instance()->GetLoadedAsset("AudioStream_Bundle/Music/low"));

    Messenger<>::Broadcast(GlobalSettings::GetObject(), "ToggleIsMusicMuted");
    EXPECT_LT(loopback.Level(), 0.001f);
    // The mute is also written to the preferences, so it is there at the next start.
    EXPECT_EQ(platform::Preferences::GetInt("IsMusicMuted"), 1);
}

TEST_F(MusicTest, TheSameMusicGoesOnUnlessItWasStoppedByForce)
{
    // A forced stop must also do no harm when nothing has been played yet.
    audio->ForceStopMusic();
    audio->ForceStopAmbience();
    Play("low", 1.2);
    const Ref<AudioEvent> first = audio->GetMusicAudioEvent();
    Play("low");
    // A piece that does not exist leaves the old one playing, though its id is still recorded as
    // the current one.
    Play("missing");
    EXPECT_EQ(audio->GetMusicAudioEvent(), first);
    EXPECT_EQ(audio->currentMusicId, "missing");

    audio->ForceStopMusic();
    // After a forced stop the same id starts afresh with a new event, and the first one is
    // released.
    Play("low", 1.5);
    EXPECT_FALSE(first);
    EXPECT_TRUE(IsSounding());
}

TEST_F(MusicTest, ResumingWorksOnlyOnceTheFadeHasEndedAndNotWhileLocked)
{
    Play("low", 1.2);
    // "None" fades the music out. The resume comes 0.2 seconds into that fade and is ignored, so a
    // second later there is silence.
    Play("None");
    audio->ResumeLastMusicAudio();
    RunFor(1);
    EXPECT_FALSE(IsSounding());
    audio->ForceStopMusic();

    audio->EnableLockMusic(true);
    audio->ResumeLastMusicAudio();
    RunFor(0.2);
    EXPECT_FALSE(IsSounding());
    audio->EnableLockMusic(false);
    audio->ResumeLastMusicAudio();
    RunFor(0.2);
    EXPECT_TRUE(IsSounding());
}

TEST_F(MusicTest, MusicThatIsDisplacedInMidFadeIsReleasedToo)
{
    Play("low", 1.2);
    const Ref<AudioEvent> first = audio->GetMusicAudioEvent();
    // Half a second is not enough for the fade to end, so the next piece arrives while two streams
    // are alive.
    Play("high", 0.5);
    Play("AudioEvent_hub.prefab", 1.2);
    EXPECT_FALSE(first);
    // Only the newest piece may be left; a second event would be the one displaced in mid-fade.
    EXPECT_EQ(engine::FindComponents<AudioEvent>().Count(), 1);
}

TEST_F(MusicTest, AmbienceIgnoresTheLockAndASceneHasOneRandomEmitter)
{
    audio->EnableLockMusic(true);
    audio->PlayAmbience("woods", -3);
    RunFor(0.2);
    EXPECT_TRUE(IsSounding());

    const int objects = SceneObject::LiveCount();
    audio->SetupRandomAmbience("AudioEvent_amb_birds.prefab", 10);
    // The second call must not add another emitter, so the count grows by one and not two.
    audio->SetupRandomAmbience("AudioEvent_amb_birds.prefab", 10);
    EXPECT_EQ(SceneObject::LiveCount(), objects + 1);
}

}  // namespace

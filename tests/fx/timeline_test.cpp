/*
 * Steps effect tracks, whole effects and moves through time and compares what they report with
 * expected values. Some tests call UpdateTrack, UpdateState or Refresh themselves to choose the
 * exact time steps, while others let frames run with RunFor. Most content is YAML text written in
 * the test, which the effect manager turns into tracks with events. Results are read from the live
 * objects or from Heard, which collects hits and ends. A Ref to a destroyed object tests as false,
 * and that is how the tests see that something is gone.
 */
#include "app/setup.h"
#include "base/text.h"
#include "base/type.h"
#include "engine/assets/content.h"
#include "engine/particles/particle_system.h"
#include "fx/core/fx_track_event.h"
#include "fx/events/fx_hit_event.h"
#include "fx/events/fx_play_audio_event.h"
#include "fx/listeners/fx_message_listener.h"
#include "fx/preview/fx_config.h"
#include "fx/preview/fx_move_preview.h"
#include "tests/support/effect_test.h"
#include "tests/support/thrown_message.h"

using testing::ElementsAre;

namespace timeline_test {

/// Writes down what its track does to it: start, update, end, rewind.
class ProbeEvent : public FXTrackEvent<FXTrack> {
public:
    void StartEvent() override { Calls += 'S'; }
    void UpdateEvent(float) override { Calls += 'u'; }
    void EndEvent() override { Calls += 'E'; }
    void ResetEvent() override { Calls += 'R'; }

    std::string Calls;
};

/// Stands for the screen that a listener tells.
class ProbeScreen : public Component {
public:
    static void Describe(base::Type<ProbeScreen>& type)
    {
        // Registers the method under its name, so that code holding no more than a string can find
        // and call it.
        type.Base<Component>().Method("OnChestOpened", &ProbeScreen::OnChestOpened);
    }

    void OnChestOpened() { ++Opened; }

    int Opened = 0;
};

using TimelineTest = EffectTest;

// A negative duration gives no end in these rows, and 0 ends the event in the step that starts it.
// With trigger 0.5 and duration 1 the end is due at 1.5, so the step from 1 to 2 calls EndEvent
// without another update. Going back from 1 to 0 rewinds the event, after which it can start
// again. A trigger of 0 starts twice: on the first update, and again on the step from 0 to 1,
// whose earlier time is still 0.
TEST_F(TimelineTest, ATrackStartsUpdatesEndsAndRewindsItsEventsByItsLastTwoTimes)
{
    const struct {
        float Trigger;
        float Duration;
        List<float> Times;
        std::string_view Calls;
    } cases[] = {
        {0, -1, {0, 0, 1, 2}, "Su|u|Su|u|"},
        {0.5f, -1, {0, 1, 2}, "|Su|u|"},
        {0.5f, 0, {0, 1, 2}, "|SE||"},
        {1, 0, {0, 1, 2}, "|SuE||"},
        {0.5f, 1, {0, 1, 2, 3}, "|Su|E||"},
        {0.5f, 1, {0, 1, 0, 1}, "|Su|R|Su|"},
    };
    for (const auto& [trigger, duration, times, calls] : cases) {
        const Ref<FXTrack> track = Spawn<FXTrack>();
        const Ptr<ProbeEvent> event = New<ProbeEvent>();
        event->TriggerTime = trigger;
        event->Duration = duration;
        track->eventList.Add(event);
        for (const float time : times) {
            track->UpdateTrack(time);
            // Closes one UpdateTrack call, so an empty stretch between two bars means a step that
            // called nothing.
            event->Calls += '|';
        }
        EXPECT_EQ(event->Calls, calls) << trigger << " for " << duration;
    }
}

// The two times in `at` give two hits that share the fields of `with`, and the text adds a third.
// The entry with an unknown eventId yields no event, and the unknown key editorNote does no harm.
TEST_F(TimelineTest, EventsAreReadOnceFromTheShortFormOrFromTextAndEachInstanceGetsItsOwn)
{
    AddEffect("EC/ec_read", R"(
FX: {}
FXHitTrack:
  at: [0.11, 0.2]
  with: {hitPercentage: 5}
  eventJson: '[{"eventId": "Nonsense"}, {"eventId": "FXHitEvent", "trigger": 9, "Frame": 15, "editorNote": 1}]'
)");
    const auto load
        = [this] { return FXManager::Instance()->LoadFX("ec_read", Caster, AssetStorage::TEMPORARY)->fxTrackList[0]; };
    const auto times = [](const Ref<FXTrack>& track) {
        return track->eventList.Map([](const Ptr<FXEvent>& event) { return event->TriggerTime; });
    };

    const Ref<FXTrack> first = load();
    // Time 1 lies past all three triggers, so the events of this instance are marked as played
    // before the second one is made.
    first->UpdateTrack(1);
    // With the template's text emptied, the second load can have its third event only if the text
    // read for the first load was kept.
    engine::Content::Template("fx_bundle/EC/ec_read")->GetComponent<FXTrack>()->eventJson = {};
    const Ref<FXTrack> second = load();

    // Frame 15 becomes 0.5, at 30 frames a second, and wins over the trigger of 9 in the same
    // entry.
    EXPECT_THAT(times(second), ElementsAre(0.11f, 0.2f, 0.5f));
    EXPECT_EQ(second->GetEventsFromTrack<FXHitEvent>()[1]->hitPercentage, 5);
    EXPECT_EQ(second->eventList[0]->parentTrack, second);
    EXPECT_TRUE(first->eventList[0]->hasPlayedEvent);
    EXPECT_FALSE(second->eventList[0]->hasPlayedEvent);

    // Takes out the event at 0.2 and adds one that SetFrame(30) puts at 1. After writing out and
    // reading back there are three events and not six, so reading in doesn't pile up on what the
    // list held.
    second->DeleteEvent(second->eventList[1]);
    second->AddEvent("FXHitEvent", 3)->SetFrame(30);
    second->SerializeEventsOut();
    second->SerializeEventsIn(0, "saved");
    EXPECT_THAT(times(second), ElementsAre(0.11f, 0.5f, 1));
}

TEST_F(TimelineTest, AMisspeltKeyOfAnEventIsReportedWithItsPlace)
{
    AddEffect("EC/ec_typo", "FX: {}\nFXAudioTrack: {at: 0.1, with: {audio: x}}");
    EXPECT_THAT(ThrownMessage([] { FXManager::Instance()->PreloadFX("ec_typo", AssetStorage::TEMPORARY); }),
        testing::HasSubstr("ec_typo.yaml:2"));
}

// Builds one effect out of the type registry: each track in the config gets the events whose
// attributes ask for that track's type. The two counts below are fixed by hand and have to change
// when a track in the config or an event type that fits one is added or removed.
TEST_F(TimelineTest, EveryClassOfTrackAndEventLoadsFromData)
{
    const Ref<FXConfig> config = Spawn<FXConfig>();
    const List<const base::TypeInfo*> events = base::DerivedTypes(typeid(FXEvent));
    std::string yaml = "FX: {length: 0.3, loop: false}\n";
    for (const FXConfig::TrackConfig& track : config->trackInfo) {
        yaml += track.track_Id + ": {eventJson: [";
        for (const base::TypeInfo* event : events) {
            const auto belongs = [&track](const FXEventAttribute& attribute) {
                return attribute.FXTrackRequired() == *base::FindTypes(track.track_Id, typeid(FXTrack)).front()->Id;
            };
            // Attributes are asked of an object and not of its type, so a throwaway event is
            // created to read them.
            if (event->Create().As<FXEvent>()->Attributes().Any(belongs))
                yaml += fmt::format("{{eventId: {}, trigger: 0.1}},", event->Name());
        }
        yaml += "]}\n";
    }

    const Ref<FX> effect = PlayEffect(yaml);
    List<std::string> loaded;
    for (const Ref<FXTrack>& track : effect->fxTrackList) {
        // An event type that fits several tracks is written under each of them, but AddUnique
        // counts it once.
        for (const Ptr<FXEvent>& event : track->eventList)
            loaded.AddUnique(event->FindType()->Name());
    }
    EXPECT_EQ(effect->fxTrackList.Count(), 23);
    EXPECT_EQ(loaded.Count(), 21);

    // None of them has what it needs, and none may mind.
    RunFor(0.5);
    // The effect is 0.3 long and doesn't loop, so after 0.5 it must have ended and removed itself.
    EXPECT_FALSE(effect);
}

TEST_F(TimelineTest, AGeneralEffectEndsWithItsLastParticleAndALoopOnlyWhenItIsTold)
{
    // The %s is filled in by plain replacement, which lets the braces of the YAML stand undoubled.
    constexpr auto Glowing = R"(
FX: {length: 0.2, loop: %s}
FXParticleTrack: {srcPrefab: Glow, stopOnExit: false, transformInfo: {bone: target}}
children:
  Parts: {active: false, children: {Glow: {ParticleSystem: {loop: true, rate: 30, life: 0.5}}}}
)";
    const int objects = SceneObject::LiveCount();
    const Ref<FX> once = PlayEffect(base::Replace(Glowing, "%s", "false"));
    RunFor(0.5);
    // At 0.5 the length of 0.2 is over, but a particle born near 0.2 lives until about 0.7. The
    // effect therefore waits and reports its end later, within the next 0.4.
    EXPECT_EQ(once->currentState, FXBase::FXState::WAIT_AFTER_PLAYING);
    EXPECT_EQ(Heard->Ends, 0);
    RunFor(0.4);
    EXPECT_FALSE(once);
    EXPECT_EQ(Heard->Ends, 1);

    const Ref<FX> looping = PlayEffect(base::Replace(Glowing, "%s", "true"));
    RunFor(2);
    EXPECT_LT(looping->CurrentTime(), 0.2f);
    // One pass of 0.2 at 30 a second makes about 6 particles, while a steady flow with a life of
    // 0.5 holds about 15. More than 10 proves that they survive the jump back to the start.
    EXPECT_GT(looping->fxTrackList[0]->InstanceComponent<ParticleSystem>()->ParticleCount(), 10);
    looping->loop = false;
    FXManager::Instance()->StopFX(looping);
    RunFor(0.7);
    EXPECT_EQ(Heard->Ends, 2);
    // The count was taken before the first effect, so both effects must have taken their instances
    // with them.
    EXPECT_EQ(SceneObject::LiveCount(), objects);
}

// Four hit events face three hits. The fourth event still raises currentHitEventIndex to 4 but
// lands nothing. A step of 0.6 reaches 0.3 first and the other three times together at 1.2; a step
// of 5 makes all four due in one call, and the order must hold there too.
TEST_F(TimelineTest, AMoveLandsItsHitsInOrderEvenInItsLastStep)
{
    for (const float step : {0.01f, 0.2f, 0.6f, 5.0f}) {
        Heard->Hits.Clear();
        const Ref<Move> move = PlayMove("Move: {targetAnim: {length: 1}}\nFXHitTrack: {at: [0.3, 0.99, 0.995, 1]}",
            HitsOn({Caster, Caster, Caster}));
        while (move->currentState == FXBase::FXState::PLAYING)
            move->UpdateState(step);

        EXPECT_THAT(Heard->HitIds(), ElementsAre(0, 1, 2)) << step;
        EXPECT_EQ(Heard->Hits.back()->hitEventIndex, 2);
        EXPECT_EQ(move->currentHitEventIndex, 4);
        RunMove(move);
    }
    // One end for each of the four step sizes.
    EXPECT_EQ(Heard->Ends, 4);
}

// A second preload gives back the same object even with another storage kind, and an empty id
// gives null. The assets that the move plays are expected to be marked temporary, although the
// move itself was first asked for as PERMANENT.
TEST_F(TimelineTest, PreloadingAMoveBringsAllThatItPlays)
{
    const Ref<FXManager> effects = FXManager::Instance();
    const Ref<Move> move = effects->PreloadMove("m_jack_bellows", AssetStorage::PERMANENT);

    EXPECT_TRUE(move->Object()->IsDetached());
    EXPECT_EQ(effects->PreloadMove("m_jack_bellows", AssetStorage::TEMPORARY), move);
    EXPECT_FALSE(effects->PreloadMove("", AssetStorage::TEMPORARY));
    for (const char* id : {"fx_bundle/projectiles/bolt_fire.prefab", "fx_bundle/projectiles/hit_fire.prefab",
             "fx_bundle/ec/ec_struck_default.prefab", "audio_bundle/events/general/audioevent_fire.prefab"})
        EXPECT_TRUE(AssetManager::Instance()->GetAssets().At(id).temporary) << id;

    FXPlayAudioEvent sound;
    // The folder is picked from the id: this one goes to UI, while the next, in small letters and
    // without the AudioEvent prefix, goes to General.
    sound.audioId = "AudioEvent_fx_UI_coins";
    EXPECT_EQ(sound.AssetId(), "Audio_Bundle/Events/UI/AudioEvent_fx_UI_coins.prefab");
    sound.audioId = "_ui_coins";
    EXPECT_EQ(sound.AssetId(), "Audio_Bundle/Events/General/_ui_coins.prefab");
}

TEST_F(TimelineTest, TheManagerKnowsTheBundleAndLoadsInTheBackground)
{
    const Ref<FXManager> effects = FXManager::Instance();
    AddEffect("EC/ec_death_lion", "FX: {}");
    // The name is appended if such an effect exists, otherwise `default` is: lion has its own,
    // jack doesn't.
    EXPECT_EQ(effects->EffectIdFor("ec_death", "lion"), "ec_death_lion");
    EXPECT_EQ(effects->EffectIdFor("ec_death", "jack"), "ec_death_default");
    EXPECT_FALSE(effects->LoadFX("ec_unknown", Caster, AssetStorage::TEMPORARY));

    Ref<SceneObject> given;
    effects->LoadFXAsync(
        "ec_death_lion", Caster, [&](Ref<SceneObject> loaded) { given = loaded; }, AssetStorage::TEMPORARY);
    // PreloadFXAsync hands back a routine that has to be started, whereas LoadFXAsync is simply
    // called and answers through its callback.
    const RoutineHandle preload
        = effects->StartRoutine(effects->PreloadFXAsync("ec_revive_default", AssetStorage::TEMPORARY));
    // Waits for both, since the checks below read the results of each; `given` is captured by
    // reference and must live until the callback has run.
    RunUntil([&] { return given && !preload.IsRunning(); });

    EXPECT_TRUE(given->IsDetached());
    EXPECT_EQ(SceneObject::Find("ec_death_lion")->GetComponent<FX>()->targetEntity, Caster);
    EXPECT_TRUE(effects->cachedEventList.Contains("ec_revive_default_0"));
}

// First compares each listener type with the table: the text stored under a message id must be the
// method's name, and the listener must have that method. Then it sends a real broadcast through
// the one listener that is kept.
TEST_F(TimelineTest, ABroadcastReachesTheListenersThroughTheMessageTable)
{
    const Ptr<base::Json> table = engine::Content::Load<base::Json>("DB/fxEventDB");
    const Ref<ProbeScreen> screen = Spawn<ProbeScreen>();
    for (const base::TypeInfo* type : base::DerivedTypes(typeid(FXMessageListener))) {
        const Ptr<FXMessageListener> listener = type->Create().As<FXMessageListener>();
        screen->AddComponent(listener);
        for (const FXEventMessageAttribute& message : listener->Messages()) {
            EXPECT_EQ((*table)[message.MessageId].TextOr(""), message.Method);
            EXPECT_TRUE(type->FindMethod(message.Method)) << message.Method;
        }
        // With the other listeners gone, what reaches the screen has come through the reward chest
        // listener.
        if (type->Name() != "FXRewardChestEventListener")
            DestroyImmediate(listener);
    }

    PlayEffect(R"(
FX: {length: 1}
FXMessageTrack:
  eventJson:
    - {eventId: FXBroadcastMessageEvent, trigger: 0.1, messageEventId: OnChestOpened}
    - {eventId: FXBroadcastMessageEvent, trigger: 0.1, messageEventId: OpenChest}
)");
    RunFor(0.5);
    // Two ids are sent at 0.1, yet the count is 1, so just one of them may get through.
    EXPECT_EQ(screen->Opened, 1);
}

// The steps add up to 5.5 seconds, which on a move one second long comes round to 0.5. Half way
// along the linear path from 0 to 4 is 2.
TEST_F(TimelineTest, APreviewPosesTheFigureAndNeverEndsItsMove)
{
    const Ref<Move> move = PlayMove("Move: {targetAnim: {length: 1, ease: linear, target: {move.x: [0, 4]}}}", {});
    const Ref<FXMovePreview> preview = Spawn<FXMovePreview>();
    Setup::fromMenu = false;
    preview->move = move;
    preview->isReady = true;
    preview->Play();
    preview->Refresh(0.25f);
    preview->Refresh(0.25f);
    preview->Refresh(5);

    EXPECT_FLOAT_EQ(Caster->FindChild("target")->LocalPosition().x, 2);
    // Far more than the move's length has passed, but under a preview it stays in PLAYING. It goes
    // when the preview is destroyed.
    EXPECT_EQ(move->currentState, FXBase::FXState::PLAYING);
    DestroyImmediate(preview);
    EXPECT_FALSE(move);
}

}  // namespace timeline_test

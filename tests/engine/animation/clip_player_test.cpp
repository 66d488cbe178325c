/*
 * Plays clips written in YAML on a ClipPlayer and checks what they do to a component beside it and
 * to a child object. Load fills the player through its JSON binding, Play or PlayQueued starts a
 * clip, and running frames moves it on. Expected values follow from the time played, so the run
 * lengths and the clip lengths belong together. The last test covers Tween, which moves an object
 * without a clip.
 */
#include "engine/animation/clip_player.h"

#include "base/json_binding.h"
#include "base/type.h"
#include "engine/animation/tween.h"
#include "engine/scene/color.h"
#include "tests/support/engine_test.h"
#include "tests/support/expected_error.h"

namespace {

using namespace engine;

class KeyedLamp : public Component {
public:
    // Clips reach the fields and the method by these registered names, such as `tint.a` and the
    // event `Flicker`.
    static void Describe(base::Type<KeyedLamp>& type)
    {
        type.Base<Component>()
            .Field("tint", &KeyedLamp::Tint)
            .Field("wicks", &KeyedLamp::Wicks)
            .Method("Flicker", &KeyedLamp::Flicker);
    }

    void Flicker() { ++Flickers; }

    Color Tint;
    int Wicks = 0;
    int Flickers = 0;
};

class ClipPlayerTest : public EngineTest {
protected:
    // The name given to the parser turns up as the place in reported errors.
    void Load(std::string_view yaml) { base::ReadJson(base::Json::ParseYaml(yaml, "test.yaml"), *player); }

    Ref<ClipPlayer> player = Spawn<ClipPlayer>();
    Ref<KeyedLamp> lamp = player->AddComponent<KeyedLamp>();
    Ref<SceneObject> flame = SceneObject::Create("Flame", player->Object());
};

TEST_F(ClipPlayerTest, KeysTransformsColoursFlagsAndFields)
{
    flame->SetLocalPosition({1, 1, 1});
    // No length is given, so the last key, at 2 seconds, sets it, and lists such as [0, 10] spread
    // over that time. At 1 second they are halfway: 5 wicks, 45 degrees.
    Load(R"(
clips:
  all:
    ease: linear
    .: {tint.a: [1, 0], KeyedLamp.wicks: [0, 10], KeyedLamp.enabled: {0: true, 0.4: false}}
    Flame: {move.x: [0, 2], rotation: [0, 90], scale: {0: 1, 2: 3}, active: {0: true, 2: false}}
)");
    player->Play();
    RunFor(1);
    EXPECT_NEAR(lamp->Tint.a, 0.5f, 1e-3f);
    EXPECT_EQ(lamp->Tint.r, 1);
    EXPECT_EQ(lamp->Wicks, 5);
    // Flags switch at their key and do not blend: the one at 0.4 has passed, while `active` holds
    // until 2.
    EXPECT_FALSE(lamp->IsEnabled());
    // Movement adds to where the object stood: 1 + 1 = 2 in x, with y and z left alone.
    EXPECT_THAT(flame->LocalPosition(), IsNear(Vec3(2, 1, 1)));
    EXPECT_THAT(flame->LocalEulerAngles(), IsNear(Vec3(0, 0, 45)));
    EXPECT_THAT(flame->LocalScale(), IsNear(Vec3(2)));
    EXPECT_TRUE(flame->IsActiveSelf());

    RunFor(1.1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(flame->IsActiveSelf());
}

TEST_F(ClipPlayerTest, ARelativeClipStartsFromWhereOtherCodePutTheObject)
{
    Load("clips: {hop: {length: 0.2, Flame: {move.y: [0, 5]}}}");
    // The second play must not add to the end of the first, or y would reach 10. Only a position
    // set by other code, such as 100, becomes a new start.
    for (int play = 0; play < 2; ++play) {
        player->Play();
        RunFor(0.3);
        EXPECT_EQ(flame->LocalPosition().y, 5);
    }
    flame->SetLocalPosition({0, 100, 0});
    player->Play();
    RunFor(0.3);
    EXPECT_EQ(flame->LocalPosition().y, 105);
}

TEST_F(ClipPlayerTest, QueuesAndLoopsWithOneEventAPass)
{
    Load("clips: {in: {length: 0.5}, burn: {length: 0.2, wrap: loop, events: {0.1: Flicker}}}");
    EXPECT_FALSE(player->Play("out"));
    player->Play();
    player->PlayQueued("burn");
    RunFor(0.4);
    EXPECT_TRUE(player->IsPlaying("in"));
    RunFor(1.1);
    EXPECT_TRUE(player->IsPlaying("burn"));
    // Of the 1.5 seconds so far, `in` took 0.5. The second that is left holds five passes of 0.2,
    // with one event each.
    EXPECT_EQ(lamp->Flickers, 5);

    player->Object()->SetActive(false);
    player->Object()->SetActive(true);
    // Being switched off ends playback, and being switched on again does not resume it.
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(ClipPlayerTest, AClipThatUsesAnotherStretchesItAndReplacesWhatItKeys)
{
    Load(R"(
clips:
  slow: {use: {length: 1, ease: linear, Flame: {move: [[0, 0], [4, 4]]}}, length: 2, Flame: {move.y: 9}}
)");
    // Sample poses the object without playing. The inner clip of 1 second is stretched to 2, so
    // time 1 is its middle: x is 2, while y comes from the outer key.
    player->DefaultClip()->Sample(player->Object(), 1);
    EXPECT_THAT(flame->LocalPosition(), IsNear(Vec3(2, 9, 0)));
}

TEST_F(ClipPlayerTest, ATrackWithoutATargetIsReportedOnce)
{
    const ExpectedError error("test.yaml:1: Object has no 'Smoke'");
    Load("clips: {puff: {Smoke: {scale: [0, 1]}}}");
    player->Play();
    // The track lacks its target in each of the three frames, yet the error may come only once.
    RunFrames(3);
    EXPECT_EQ(error.Count(), 1);
}

TEST_F(ClipPlayerTest, ATweenArrivesOrSwingsUntilItIsStopped)
{
    Tween::MoveTo(flame, {4, 0, 0}, {.Seconds = 0.5f});
    RunFor(0.6);
    EXPECT_EQ(flame->Position().x, 4);
    // A tween that has arrived removes itself from the object.
    EXPECT_FALSE(flame->GetComponent<Tween>());

    Tween::MoveTo(flame, {}, {.Ease = Easing::Linear, .Repeats = Tween::Repeat::PingPong});
    RunFor(1.5);
    Tween::Stop(flame);
    RunFor(1);
    // Stopped halfway between 4 and 0, the object stays there for the second that follows; it
    // neither finishes the swing nor jumps back.
    EXPECT_THAT(flame->Position(), IsNear(Vec3(2, 0, 0)));
}

}  // namespace

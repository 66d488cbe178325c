// An effect timeline in miniature: records of several classes in one list, each clone with its own.

#include "base/type.h"
#include "engine/assets/content.h"
#include "engine/assets/content_index.h"
#include "engine/assets/instantiate.h"
#include "tests/support/engine_test.h"

namespace effect_sample {

/// One thing that an effect does.
class SampleTrack : public base::Object {
public:
    static void Describe(base::Type<SampleTrack>& type)
    {
        type.Field("Delay", &SampleTrack::Delay).Field("Target", &SampleTrack::Target);
    }

    virtual void Play() = 0;

    float Delay = 0;
    Ref<SceneObject> Target;
};

/// Moves a part of the effect.
class SampleShift : public SampleTrack {
public:
    static void Describe(base::Type<SampleShift>& type) { type.Base<SampleTrack>().Field("By", &SampleShift::By); }

    void Play() override { Target->Translate(By); }

    Vec3 By;
};

/// Puts another template on a part of the effect.
class SampleSpawn : public SampleTrack {
public:
    static void Describe(base::Type<SampleSpawn>& type)
    {
        type.Base<SampleTrack>().Field("Template", &SampleSpawn::Template);
    }

    void Play() override { Spawned = Instantiate(Template, Target); }

    Ref<SceneObject> Template;
    Ref<SceneObject> Spawned;
};

/// Plays its tracks one after the other, and is gone a second later.
class SampleEffect : public Component {
public:
    static void Describe(base::Type<SampleEffect>& type)
    {
        type.Base<Component>().Field("Tracks", &SampleEffect::Tracks);
    }

    List<Ptr<SampleTrack>> Tracks;

private:
    void OnStarted() override { StartRoutine(Play()); }

    Routine Play()
    {
        for (const Ptr<SampleTrack>& track : Tracks) {
            co_await Seconds(track->Delay);
            track->Play();
        }
        Destroy(Object(), 1);
    }
};

constexpr auto FireboltTemplate = R"(
SampleEffect:
  Tracks:
    - {type: SampleShift, Target: Bolt, By: {z: 4}}
    - {type: SampleSpawn, Target: Bolt, Delay: 0.5, Template: sample/sparks}
children:
  Bolt: {position: [0, 1, 0]}
)";

using EffectSample = EngineTest;

TEST_F(EffectSample, EachClonePlaysItsOwnTracks)
{
    engine::ContentIndex::Add("sample/Firebolt.yaml", FireboltTemplate);
    engine::ContentIndex::Add("sample/Sparks.yaml", "scale: 2");
    const Ref<SampleEffect> firebolt = engine::Content::Template("sample/firebolt")->GetComponent<SampleEffect>();

    const Ref<SampleEffect> near = Instantiate(firebolt);
    const Ref<SampleEffect> far = Instantiate(firebolt, Vec3(10, 0, 0), Quat());
    far->Tracks[0].As<SampleShift>()->By.z = 9;
    RunFor(1);

    EXPECT_THAT(near->Tracks[1].As<SampleSpawn>()->Spawned->Position(), IsNear(Vec3(0, 1, 4)));
    EXPECT_THAT(far->Object()->FindChild("Bolt/Sparks(Clone)")->Position(), IsNear(Vec3(10, 1, 9)));
    EXPECT_THAT(firebolt->Tracks[0]->Target->Position(), IsNear(Vec3(0, 1, 0)));

    RunFor(1);
    EXPECT_EQ(SceneObject::LiveCount(), 0);
}

}  // namespace effect_sample

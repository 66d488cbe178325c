/*
 * Plays effects and moves from YAML that a test writes inline, and records what they report. The
 * constructor makes the caster and the listener and gets the bundle ready; each play then adds a
 * template under a new id, loads it on the caster, registers the listener and starts it. The log
 * keeps hits and their times in step.
 */
#include "tests/support/effect_test.h"

#include "base/type.h"

void EffectLog::Describe(base::Type<EffectLog>& type)
{
    type.Base<Component>().Method("OnFXEvent", &EffectLog::OnFXEvent).Method("OnFXHitEvent", &EffectLog::OnFXHitEvent);
}

void EffectLog::OnFXHitEvent(Ptr<FXBase::FXEventPayload> payload)
{
    // Hits and HitTimes grow together, so the same index in both means the same event.
    Hits.Add(payload->EventData().As<Ptr<FXHitData>>());
    HitTimes.Add(engine::Time::Now());
}

List<int> EffectLog::HitIds() const
{
    return Hits.Map([](const Ptr<FXHitData>& hit) { return hit->HitID; });
}

EffectTest::EffectTest()
    : Caster(MakeDummy("Caster", {}))
    , Heard(Spawn<EffectLog>("Listener"))
{
    AssetManager::Instance()->LoadBundle("fx_bundle");
    // The bundle has to be there before the manager initializes, so frames run until it is.
    RunUntil([] { return AssetManager::Instance()->GetBundle("fx_bundle") != nullptr; });
    FXManager::Instance()->Initialize();
}

void EffectTest::AddEffect(std::string_view path, std::string yaml)
{
    AddToBundle("fx_bundle", fmt::format("{}.yaml", path), std::move(yaml));
    FXManager::Instance()->RefreshDatabase();
}

Ref<SceneObject> EffectTest::MakeDummy(std::string name, Vec3 position)
{
    const Ref<SceneObject> dummy = SceneObject::Create(std::move(name));
    dummy->SetPosition(position);
    SceneObject::Create("target", dummy)->SetLocalPosition({0, 1, 0});
    SceneObject::Create("fx_Attach", dummy)->SetLocalPosition({0, 1, 0});
    SceneObject::Create("fx_Root", dummy);
    return dummy;
}

List<Ptr<FXHitData>> EffectTest::HitsOn(const Objects& targets)
{
    List<Ptr<FXHitData>> hits;
    for (const Ref<SceneObject>& target : targets) {
        hits.Add(New<FXHitData>());
        // The count already includes the new hit, hence the minus one: the first target gets 0,
        // the second 1.
        hits.back()->HitID = hits.Count() - 1;
        hits.back()->target = target;
    }
    return hits;
}

Ref<FX> EffectTest::PlayEffect(std::string yaml)
{
    // Effects and moves share the counter, so an effect followed by a move gives ec_test1 and
    // m_test2, and no id comes twice in a test.
    const std::string id = fmt::format("ec_test{}", ++_effectCount);
    AddEffect("EC/" + id, std::move(yaml));
    const Ref<FX> effect = FXManager::Instance()->LoadFX(id, Caster, AssetStorage::TEMPORARY);
    effect->RegisterListener(Heard->Object());
    effect->Play();
    return effect;
}

Ref<Move> EffectTest::PlayMove(std::string yaml, List<Ptr<FXHitData>> hits)
{
    const std::string id = fmt::format("m_test{}", ++_effectCount);
    AddEffect("Moves/" + id, std::move(yaml));
    const Ref<Move> move = FXManager::Instance()->LoadMove(id, Caster, AssetStorage::TEMPORARY);
    // Listener and targets are set before Play, so that nothing sent at the start is missed.
    move->RegisterListener(Heard->Object());
    move->SetTargets(std::move(hits));
    move->Play();
    return move;
}

void EffectTest::RunMove(const Ref<Move>& move, float seconds)
{
    const float end = engine::Time::Now() + seconds;
    while (move && engine::Time::Now() < end) {
        RunFrames();
        // The frame just run may have destroyed the move, so the loop's own check is not enough.
        if (move)
            move->UpdateState(engine::Time::Delta());
    }
}

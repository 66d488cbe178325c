#pragma once

#include "fx/core/fx_manager.h"
#include "tests/support/audio_test.h"

/// Writes down what an effect tells its listener, and when.
class EffectLog : public Component {
public:
    static void Describe(base::Type<EffectLog>& type);

    void OnFXEvent(Ptr<FXBase::FXEventPayload>) { ++Ends; }
    void OnFXHitEvent(Ptr<FXBase::FXEventPayload> payload);

    List<int> HitIds() const;

    List<Ptr<FXHitData>> Hits;
    /// In scaled seconds since the engine started.
    List<float> HitTimes;
    int Ends = 0;
};

/// The game proper, with sound and the effect bundle, but no battle.
class EffectTest : public AudioTest {
protected:
    using Objects = List<Ref<SceneObject>>;

    EffectTest();

    /// Adds a template such as "Moves/m_test" to the effect bundle.
    static void AddEffect(std::string_view path, std::string yaml);
    /// An object with the bones that effects look for: "target" one metre up, "fx_Attach" and "fx_Root".
    static Ref<SceneObject> MakeDummy(std::string name, Vec3 position);
    /// One hit for each of the targets, with ids from 0.
    static List<Ptr<FXHitData>> HitsOn(const Objects& targets);

    /// These play on `Caster` and report to `Heard`. Nothing advances a move but `RunMove`.
    Ref<FX> PlayEffect(std::string yaml);
    Ref<Move> PlayMove(std::string yaml, List<Ptr<FXHitData>> hits);
    /// Runs frames and advances the move in each, until it is gone or the time is up.
    static void RunMove(const Ref<Move>& move, float seconds = 10);

    Ref<SceneObject> Caster;
    Ref<EffectLog> Heard;

private:
    int _effectCount = 0;
};

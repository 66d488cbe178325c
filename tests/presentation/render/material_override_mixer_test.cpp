/*
 * Stacks overrides of material values on one figure and reads the outcome from its renderer. The
 * glow raises emission and fresnel, the frost tints, and a value takes part when its b_ flag is
 * set. An override is registered for a track, then given a mix and a time, and finally taken off
 * with a fade.
 */
#include "presentation/render/material_override_mixer.h"

#include "engine/assets/instantiate.h"
#include "tests/support/engine_test.h"

namespace {

class MaterialOverrideMixerTest : public EngineTest {
protected:
    MaterialOverrideMixerTest()
    {
        glow->_EmissionIntensity = glow->_FresnelIntensity = 1;
        glow->b_EmissionIntensity = glow->b_FresnelIntensity = glow->EMISSIVE_ON = glow->bEMISSIVE_ON = true;
        frost->_TintGradient = {Color::White, Color::Blue};
        frost->b_Tint = true;
        RunFor(1);
    }

    const engine::Material& Skin() const { return *mixer->ThisRenderer->SharedMaterial(); }
    float Glow() const { return Skin().GetFloat("_EmissionIntensity"); }

    // A frame is run after setting the mix, so that the material shows it when the checks read it.
    void Show(const Ref<Component>& track, float mix, float time = 0) const
    {
        mixer->SetOverrideMixAndNormalizedTime(track, mix, time);
        RunFrames();
    }

    Ref<MaterialOverrideMixer> mixer
        = Instantiate("characters_bundle/chr_tinman")->GetComponentInChildren<MaterialOverrideMixer>();
    Ref<Component> first = Spawn<Component>();
    Ref<Component> second = Spawn<Component>();
    Ptr<MaterialProperties> glow = New<MaterialProperties>();
    Ptr<MaterialProperties> frost = New<MaterialProperties>();
};

TEST_F(MaterialOverrideMixerTest, BlendsOnlyWhatIsFlaggedAndOnlyOnItsOwnFigure)
{
    mixer->RegisterNewOverride(first, glow);
    Show(first, 0);
    EXPECT_FALSE(Skin().IsKeywordEnabled("EMISSIVE_ON"));

    Show(first, 0.5f);
    EXPECT_TRUE(Skin().IsKeywordEnabled("EMISSIVE_ON"));
    EXPECT_FLOAT_EQ(Glow(), 0.5f);
    // Fresnel does not grow in step with the mix: it is at 0.25 where emission is at 0.5.
    EXPECT_FLOAT_EQ(Skin().GetFloat("_FresnelIntensity"), 0.25f);
    EXPECT_FLOAT_EQ(Skin().GetFloat("_DiffuseIntensity"), 1);
    // The figure blends on a material of its own, and the shared one stays as it was.
    EXPECT_EQ(engine::Material::Shared("Figure")->GetFloat("_EmissionIntensity"), 0);

    Show(first, 2);
    EXPECT_FLOAT_EQ(Glow(), 1);
    mixer->UnregisterOverride(first, glow, 0);
    RunFrames();
    EXPECT_EQ(Glow(), 0);
    EXPECT_FALSE(Skin().IsKeywordEnabled("EMISSIVE_ON"));
}

TEST_F(MaterialOverrideMixerTest, TheNewestShowsAndTheOneBelowFadesBackIn)
{
    mixer->RegisterNewOverride(first, glow);
    mixer->RegisterNewOverride(second, frost);
    Show(second, 1.5f, 0.5f);
    Show(first, 1);
    EXPECT_EQ(Glow(), 0);
    EXPECT_EQ(Skin().GetColor("_Tint"), Color(0.25f, 0.25f, 1));

    mixer->UnregisterOverride(second, frost, 3);
    Show(first, 1);
    RunFrames(14);
    // Half a second after the frost is taken off, the glow is a quarter back, while the tint is
    // already gone.
    EXPECT_NEAR(Glow(), 0.25f, 0.01f);
    EXPECT_EQ(Skin().GetColor("_Tint"), Color::White);
}

TEST_F(MaterialOverrideMixerTest, TheLastFadesOutOnRealTimeUnlessAnotherComes)
{
    engine::Time::SetScale(0);
    mixer->RegisterNewOverride(first, glow);
    mixer->UnregisterOverride(first, glow, 1);
    RunFrames(16);
    EXPECT_NEAR(Glow(), 0.5f, 0.04f);

    mixer->RegisterNewOverride(second, frost);
    RunFrames();
    mixer->UnregisterOverride(second, frost, 0);
    RunFrames(10);
    // 27 frames after the glow's removal, its one-second fade would still show about 0.1. The
    // frost's arrival has ended it.
    EXPECT_EQ(Glow(), 0);
}

}  // namespace

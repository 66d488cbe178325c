/*
 * Checks the helpers around the audio code: unit conversions, typed records in the preferences,
 * tools that walk a scene hierarchy, and the stored settings applied at start.
 */
#include "presentation/audio/utilities.h"

#include "base/type.h"
#include "engine/audio/audio_listener.h"
#include "engine/input/box_collider.h"
#include "platform/device/screen.h"
#include "platform/storage/preferences.h"
#include "presentation/audio/global_settings.h"
#include "presentation/audio/timer.h"
#include "tests/support/engine_test.h"

namespace {

using AudioUtilities = EngineTest;

struct SavedNote {
    static void Describe(base::Type<SavedNote>& type) { type.Field("text", &SavedNote::Text); }

    std::string Text;
};

TEST_F(AudioUtilities, ConversionsHoldToTheirRanges)
{
    // Gain above 0 dB is held to 1, and the low end stops at -80 dB, a factor of 0.0001, so
    // silence never needs the logarithm of zero.
    EXPECT_EQ(Utilities::VolumeDecibelsToScalar(6), 1);
    EXPECT_FLOAT_EQ(Utilities::VolumeDecibelsToScalar(-100), 0.0001f);
    EXPECT_FLOAT_EQ(Utilities::VolumeScalarToDecibels(0), -80);
    // Sixty semitones are five octaves, a factor of 32, but the result is held to 16.
    EXPECT_EQ(Utilities::PitchSemitonesToScalar(60), 16);
    EXPECT_NEAR(Utilities::PitchScalarToSemitones(2), 12, 1e-3f);
    // A timer of no length gives infinity, not NaN.
    EXPECT_TRUE(std::isinf(Timer(0, false).GetElapsedRatio()));
    EXPECT_EQ(Utilities::HMACMD5("Jefe", "what do ya want for nothing?"), "750C783E6AB0B503EAA86E310A5DB738");
}

TEST_F(AudioUtilities, ASavedRecordComesBackOnlyAsItsOwnClass)
{
    EXPECT_FALSE(Utilities::Load<SavedNote>("note"));
    Utilities::Save("note", SavedNote{"lantern"});
    EXPECT_EQ(Utilities::Load<SavedNote>("note")->Text, "lantern");
    // The record remembers its class, so reading it as another one throws instead of giving an
    // empty result.
    EXPECT_ANY_THROW(Utilities::Load<List<int>>("note"));
}

TEST_F(AudioUtilities, HierarchyToolsReachEveryDescendant)
{
    const Ref<SceneObject> root = SceneObject::Create();
    const Ref<engine::Collider> inner = Spawn<engine::BoxCollider>("Inner", root);
    const Ref<engine::Collider> outer = Spawn<engine::BoxCollider>();
    Utilities::AssignHierarchyLayer(root, "UI");
    EXPECT_TRUE(Utilities::IsInLayerMask(inner->Object(), 1 << 5));
    // The collider hangs on a child of the root, so it is reached only if the whole hierarchy is
    // walked.
    Utilities::IgnoreCollisionBetweenHierarchies(root, outer->Object(), true);
    EXPECT_TRUE(outer->Ignores(inner));
}

TEST_F(AudioUtilities, TheGlobalSettingsApplyWhatIsStoredAndWriteNothing)
{
    // Only 1 would mean full screen; 2 is taken as off, and it must stay in the store uncorrected.
    platform::Preferences::SetInt("IsFullScreen", 2);
    platform::Preferences::SetInt("IsAudioMuted", 1);
    GlobalSettings::SetUp();
    EXPECT_FALSE(platform::Screen::FullScreen());
    EXPECT_EQ(AudioListener::Volume(), 0.0001f);
    EXPECT_EQ(platform::Preferences::GetInt("IsFullScreen"), 2);
    // A missing setting is read as its default without being stored.
    EXPECT_FALSE(platform::Preferences::HasKey("IsMusicMuted"));
    // The screen's state is static and would carry over into other tests.
    platform::Screen::Reset();
}

}  // namespace

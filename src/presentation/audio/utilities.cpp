/*
 * Converts between audio units and offers helpers for logging, scene hierarchies, collisions and
 * stored records. The audio conversions clamp by the limits in AudioConstants before they
 * calculate. The hierarchy functions walk one shared kind of list, which is empty for a null root,
 * so they then do nothing. Save wraps a record with its type's name and encodes it, and Load
 * undoes these steps and compares the name before it fills the record.
 */
#include "presentation/audio/utilities.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/assets/layers.h"
#include "engine/input/collider.h"
#include "platform/base64.h"
#include "platform/digest.h"
#include "platform/storage/preferences.h"
#include "presentation/audio/audio_constants.h"

using namespace AudioConstants;

namespace {

constexpr float Log10Of2 = 0.30103f;
constexpr float SemitonesPerOctave = 12;
constexpr int FullChannel = 255;

std::string Dated(std::string_view text)
{
    return fmt::format("[{}]- {}", base::Clock::UtcNow().ToLocalTime().ToText("MM/dd/yyyy HH:mm:ss"), text);
}

std::string Signed(const Ref<SceneObject>& object, std::string_view text)
{
    // The object is used without a check, so the caller must pass one.
    return fmt::format("{}({}): {}", object->Name(), object->InstanceId(), text);
}

List<Ref<SceneObject>> HierarchyOf(const Ref<SceneObject>& root)
{
    return root ? root->SelfAndDescendants() : List<Ref<SceneObject>>();
}

}  // namespace

float Utilities::VolumeDecibelsToScalar(float decibels)
{
    // Twenty decibels are a factor of ten: where the limits allow it, -20 gives 0.1.
    return std::pow(10.0f, base::Clamp(decibels, s_VolumeDBMin, s_VolumeDBMax) / 20);
}

float Utilities::VolumeScalarToDecibels(float volume)
{
    return 20 * std::log10(ClampVolumeScalar(volume));
}

float Utilities::PitchSemitonesToScalar(float semitones)
{
    // An octave doubles the pitch: where the limits allow it, 12 semitones give 2 and -12 give
    // 0.5.
    return std::exp2(base::Clamp(semitones, s_PitchSTMin, s_PitchSTMax) / SemitonesPerOctave);
}

float Utilities::PitchScalarToSemitones(float pitch)
{
    // Dividing by the logarithm of 2 turns base 10 into base 2, which counts octaves. A pitch of 2
    // is one octave and so about 12 semitones.
    return std::log10(ClampPitchScalar(pitch)) / Log10Of2 * SemitonesPerOctave;
}

float Utilities::ClampVolumeScalar(float volume)
{
    return base::Clamp(volume, s_VolumeScalarMin, s_VolumeScalarMax);
}

float Utilities::ClampPitchScalar(float pitch)
{
    return base::Clamp(pitch, s_PitchScalarMin, s_PitchScalarMax);
}

bool Utilities::AreFloatsEqual(float a, float b)
{
    // The tolerance is the smallest positive float, so this is in effect exact equality, and
    // values that differ by rounding count as different.
    return std::abs(a - b) <= std::numeric_limits<float>::denorm_min();
}

float Utilities::ColorRGBAToScalar(int channel)
{
    // The cast comes before the division, which would otherwise drop the fraction: 51 gives 0.2,
    // not 0.
    return static_cast<float>(base::Clamp(channel, 0, FullChannel)) / FullChannel;
}

float Utilities::ColorScalarToRGBA(float scalar)
{
    // The result is not rounded to a whole channel value: 0.5 gives 127.5.
    return base::Clamp01(scalar) * FullChannel;
}

void Utilities::LogDate(std::string_view text)
{
    base::LogInfo(Dated(text));
}

void Utilities::LogDateWarning(std::string_view text)
{
    base::LogWarning(Dated(text));
}

void Utilities::LogDateError(std::string_view text)
{
    base::LogError(Dated(text));
}

void Utilities::Log(const Ref<SceneObject>& object, std::string_view text)
{
    base::LogInfo(Signed(object, text));
}

void Utilities::LogError(const Ref<SceneObject>& object, std::string_view text)
{
    base::LogError(Signed(object, text));
}

void Utilities::Attach(const Ref<SceneObject>& child, const Ref<SceneObject>& parent)
{
    if (!child || !parent)
        return;
    // Keeping the local pose leaves the child's local scale as it was, so the next line reads back
    // its own scale and not one adjusted to the new parent.
    child->SetParent(parent, KeepPose::Local);
    child->SetLocalPose({}, {}, child->LocalScale());
}

void Utilities::AssignHierarchyLayer(const Ref<SceneObject>& root, int layer)
{
    for (const Ref<SceneObject>& object : HierarchyOf(root))
        object->SetLayer(layer);
}

void Utilities::AssignHierarchyLayer(const Ref<SceneObject>& root, std::string_view layerName)
{
    if (const std::optional<int> layer = engine::LayerNamed(layerName))
        AssignHierarchyLayer(root, *layer);
}

bool Utilities::IsInLayerMask(const Ref<SceneObject>& object, int mask)
{
    // The shift binds tighter than the &, so the layer's bit is moved to the lowest place and
    // tested there. Layer 3 is in mask 8, since 8 >> 3 is 1.
    return object && (mask >> object->Layer() & 1) != 0;
}

void Utilities::IgnoreCollision(const Ref<SceneObject>& a, const Ref<SceneObject>& b, bool ignore)
{
    const Ref<engine::Collider> first = a ? a->GetComponent<engine::Collider>() : nullptr;
    const Ref<engine::Collider> second = b ? b->GetComponent<engine::Collider>() : nullptr;
    // A null object or one without a collider is passed over, so the hierarchy versions can hand
    // in every object they meet.
    if (first && second)
        first->SetIgnores(*second, ignore);
}

void Utilities::IgnoreCollisionWithHierarchy(const Ref<SceneObject>& object, const Ref<SceneObject>& root, bool ignore)
{
    for (const Ref<SceneObject>& other : HierarchyOf(root))
        IgnoreCollision(object, other, ignore);
}

void Utilities::IgnoreCollisionBetweenHierarchies(const Ref<SceneObject>& a, const Ref<SceneObject>& b, bool ignore)
{
    // Pairs every object of one hierarchy with every object of the other: 3 and 4 objects make 12
    // calls of IgnoreCollision.
    for (const Ref<SceneObject>& object : HierarchyOf(a))
        IgnoreCollisionWithHierarchy(object, b, ignore);
}

int Utilities::GetSeconds()
{
    // Both times are in UTC, so the device's time zone does not shift the count.
    return base::RoundToInt((base::Clock::UtcNow() - base::DateTime(2011, 1, 1)).TotalSeconds());
}

std::string Utilities::ByteToString(std::string_view bytes)
{
    return base::ToUpper(base::ToHex(bytes));
}

std::string Utilities::HMACMD5(std::string_view key, std::string_view message)
{
    return base::ToUpper(platform::HmacMd5Hex(key, message));
}

void Utilities::Save(std::string_view key, const void* record, const base::TypeInfo& type)
{
    // The qualified name is what Load compares, so records saved before a class is renamed or
    // moved no longer match it.
    const base::Json stored
        = base::Json::Object({{"type", type.QualifiedName()}, {"value", base::WriteJson(record, type)}});
    platform::Preferences::SetString(key, platform::ToBase64(stored.Write()));
}

bool Utilities::Load(std::string_view key, void* record, const base::TypeInfo& type)
{
    if (!platform::Preferences::HasKey(key))
        return false;
    const base::Json stored
        = base::Json::Parse(platform::FromBase64(platform::Preferences::GetString(key)).value_or(""), key);
    // This comes before ReadJson, so that a record of another class is refused before any of it
    // reaches the caller's object.
    if (stored["type"].TextOr("") != type.QualifiedName())
        stored.Fail(fmt::format("\"{}\" holds no {}", key, type.Name()));
    base::ReadJson(stored["value"], record, type);
    return true;
}

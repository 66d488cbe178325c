#pragma once

#include "base/json_binding.h"
#include "engine/scene/component.h"
#include "engine/scene/random.h"

/// The audio framework's conversions, and a few general tools that came with it.
namespace Utilities {

/// Each conversion first holds its argument to the framework's range.
float VolumeDecibelsToScalar(float decibels);
float VolumeScalarToDecibels(float volume);
float PitchSemitonesToScalar(float semitones);
float PitchScalarToSemitones(float pitch);
float ClampVolumeScalar(float volume);
float ClampPitchScalar(float pitch);
bool AreFloatsEqual(float a, float b);
float ColorRGBAToScalar(int channel);
float ColorScalarToRGBA(float scalar);

/// After the local date and time.
void LogDate(std::string_view text);
void LogDateWarning(std::string_view text);
void LogDateError(std::string_view text);
/// After the object's name and id.
void Log(const Ref<SceneObject>& object, std::string_view text);
void LogError(const Ref<SceneObject>& object, std::string_view text);

/// Puts the child at the parent's origin, unturned, and leaves its scale.
void Attach(const Ref<SceneObject>& child, const Ref<SceneObject>& parent);
void AssignHierarchyLayer(const Ref<SceneObject>& root, int layer);
/// Does nothing for a name that no layer has.
void AssignHierarchyLayer(const Ref<SceneObject>& root, std::string_view layerName);
bool IsInLayerMask(const Ref<SceneObject>& object, int mask);

/// Between the colliders on just these objects, on the object and all of the hierarchy, and on all of both.
void IgnoreCollision(const Ref<SceneObject>& a, const Ref<SceneObject>& b, bool ignore);
void IgnoreCollisionWithHierarchy(const Ref<SceneObject>& object, const Ref<SceneObject>& root, bool ignore);
void IgnoreCollisionBetweenHierarchies(const Ref<SceneObject>& a, const Ref<SceneObject>& b, bool ignore);

/// Since the start of 2011.
int GetSeconds();
/// Both give upper-case hexadecimal digits.
std::string ByteToString(std::string_view bytes);
std::string HMACMD5(std::string_view key, std::string_view message);

/// Keeps a described record in the preferences, together with the name of its class.
void Save(std::string_view key, const void* record, const base::TypeInfo& type);
/// False when nothing is stored. Throws when it is of another class.
bool Load(std::string_view key, void* record, const base::TypeInfo& type);

template<class T>
void Save(std::string_view key, const T& record)
{
    Save(key, &record, base::TypeOf<T>());
}

template<class T>
Ptr<T> Load(std::string_view key)
{
    const Ptr<T> record = New<T>();
    return Load(key, record.Get(), base::TypeOf<T>()) ? record : nullptr;
}

template<class T>
std::string SerializeList(const List<T>& list)
{
    return base::ToJson(list).Write();
}

template<class T>
List<T> DeserializeList(std::string_view text)
{
    return base::ParseJson<List<T>>(text);
}

template<class T>
void Shuffle(List<T>& items)
{
    for (int count = items.Count(); count > 1; --count)
        std::swap(items[count - 1], items[engine::Random::Range(0, count)]);
}

template<class T>
Ref<T> GetComponentInParents(const Ref<SceneObject>& object)
{
    return object ? object->GetComponentInParent<T>() : nullptr;
}

}  // namespace Utilities

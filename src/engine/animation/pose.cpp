/*
 * Finds the object properties that a clip's tracks name, adds up weighted offsets from their rest
 * values, and writes the sums back. Mix binds a clip on first use and may be called for several
 * clips; Apply then writes the result and starts the next mix. Clips that key the same property
 * share one entry, and with it one rest value and one sum. Values of each kind travel as Channels,
 * so that vectors, colors, numbers and flags mix in the same way.
 */
#include "engine/animation/pose.h"

#include "base/log.h"
#include "base/type.h"
#include "engine/scene/color.h"
#include "engine/scene/placement.h"

namespace engine {

namespace {

using base::FieldInfo;
using base::TypeInfo;
using base::TypeKind;

/// How many floats a value of that type consists of; 0 for any other type.
size_t FloatCount(const TypeInfo& type)
{
    // A color is recognised by its type id, because its kind is not one of the two float kinds.
    const bool floats = type.Kind == TypeKind::Float || type.Kind == TypeKind::Floats || *type.Id == typeid(Color);
    return floats ? type.Size / sizeof(float) : 0;
}

bool CanBeKeyed(const FieldInfo& field)
{
    const TypeKind kind = field.Type->Kind;
    return field.IsWritable() && (FloatCount(*field.Type) > 0 || kind == TypeKind::Bool || kind == TypeKind::Integer);
}

Channels Load(const void* address, const TypeInfo& type)
{
    // A bool or an integer travels as a float in the first channel, and Store rounds it back to a
    // whole number.
    Channels value;
    if (const size_t count = FloatCount(type))
        std::memcpy(value.Values, address, count * sizeof(float));
    else
        value.Values[0] = type.Load(address).As<float>();
    return value;
}

void Store(void* address, const TypeInfo& type, const Channels& value)
{
    if (const size_t count = FloatCount(type))
        std::memcpy(address, value.Values, count * sizeof(float));
    else
        type.Store(address, base::RoundToInt(value.Values[0]));
}

Channels FromVector(Vec3 vector)
{
    return {{vector.x, vector.y, vector.z}};
}

Vec3 ToVector(const Channels& value)
{
    return {value.Values[0], value.Values[1], value.Values[2]};
}

/// Each angle from -180 to 180, so that a blend out of the rest pose takes the short way.
Vec3 SignedAngles(Vec3 degrees)
{
    // A reading of 350 becomes -10, so a blend to 0 turns by 10 degrees and not by 350.
    return {base::DeltaAngle(0, degrees.x), base::DeltaAngle(0, degrees.y), base::DeltaAngle(0, degrees.z)};
}

Ref<SceneObject> FindTarget(const Ref<SceneObject>& root, const std::string& path)
{
    if (path == ".")
        return root;
    // The path as seen from the root wins; only when that fails may a deeper descendant match.
    const Ref<SceneObject> child = root->FindChild(path);
    return child ? child : root->FindDescendant(path);
}

bool IsOfClass(const Component& component, const std::string& name)
{
    // Several described types may answer to one name, and the component needs to be only one of
    // them.
    const std::vector<const TypeInfo*> types = base::FindTypes(name, typeid(Component));
    return std::ranges::any_of(types, [&](const TypeInfo* type) { return component.FindType()->Is(*type->Id); });
}

// Expresses each mode as a distance from rest, so that clips can be summed by weight. With a rest
// of 2 and a value of 3, Add gives 3, Multiply gives 6 - 2 = 4, and replacing gives 1.
float OffsetFrom(float rest, float value, Track::Mode mode)
{
    if (mode == Track::Mode::Add)
        return value;
    return (mode == Track::Mode::Multiply ? rest * value : value) - rest;
}

}  // namespace

void Pose::Mix(const Ref<SceneObject>& root, const Ptr<AnimationClip>& clip, float time, float weight)
{
    // Binding stores one index for each track in track order, so the pointer must move on for
    // unbound tracks too.
    const int* index = Bind(root, clip).Properties.data();
    for (const Track& track : clip->Tracks) {
        if (const int found = *index++; found >= 0)
            _properties[found].Mix(track, time, weight);
    }
}

void Pose::Apply(Unkeyed unkeyed)
{
    // By index, because a setter may run game code that binds another clip.
    for (size_t i = 0; i < _properties.size(); ++i)
        _properties[i].Apply(unkeyed);
}

std::optional<Pose::Driven> Pose::DrivenBy(const Ref<SceneObject>& root, const Track& track)
{
    const std::optional<Property> property = Locate(root, track);
    if (!property)
        return std::nullopt;
    return Driven{property->Target, property->Owner};
}

std::optional<Pose::Property> Pose::Locate(const Ref<SceneObject>& root, const Track& track)
{
    const Ref<SceneObject> object = FindTarget(root, track.Path);
    if (!object)
        return std::nullopt;
    if (!track.ComponentName.empty())
        return LocateField(object, track);

    // An anchored object is moved by its distance from the anchors, which holds when its parent changes size.
    if (track.Property == "position" && object->GetPlacement()) {
        if (const auto anchored = LocateField(object, {.Property = "AnchoredPosition"}))
            return anchored;
    }
    static constexpr std::pair<std::string_view, Property::Kind> ownProperties[] = {
        {"position", Property::Kind::Position},
        {"rotation", Property::Kind::Rotation},
        {"scale", Property::Kind::Scale},
        {"active", Property::Kind::Active},
    };
    // These names come before component fields, so a component's own field called "scale" is
    // reached only by naming the component.
    for (const auto& [name, kind] : ownProperties) {
        if (name == track.Property)
            return Property{.Type = kind, .Target = object};
    }
    return LocateField(object, track);
}

std::optional<Pose::Property> Pose::LocateField(const Ref<SceneObject>& object, const Track& track)
{
    // The first component in the list with a fitting field wins. Fields that are read-only or of
    // another kind are passed over.
    for (const Ptr<Component>& component : object->ComponentList()) {
        const FieldInfo* field = component->FindType()->FindField(track.Property);
        if (field && CanBeKeyed(*field) && (track.ComponentName.empty() || IsOfClass(*component, track.ComponentName)))
            return Property{.Target = object, .Owner = component, .Field = field};
    }
    return std::nullopt;
}

const Pose::Binding& Pose::Bind(const Ref<SceneObject>& root, const Ptr<AnimationClip>& clip)
{
    // The search goes by clip alone and ignores the root, so one pose must stay with one root
    // until Rebind.
    if (const auto bound = std::ranges::find(_bindings, clip, &Binding::Clip); bound != _bindings.end())
        return *bound;

    Binding binding{clip};
    for (const Track& track : clip->Tracks) {
        const std::optional<Property> property = Locate(root, track);
        binding.Properties.push_back(property ? IndexOf(*property) : -1);
        // The binding is kept even with missing targets, so each is logged once and not on every
        // frame. Clips marked Partial may lack targets silently.
        if (!property && !clip->Partial)
            base::LogError("{}: {} has no '{}' with '{}'", track.Place, root->Path(), track.Path, track.Property);
    }
    return _bindings.emplace_back(std::move(binding));
}

int Pose::IndexOf(Property property)
{
    // Sharing the entry also protects the rest value: a second clip bound in mid-play does not
    // take the animated value for rest.
    const auto known = std::ranges::find_if(_properties, [&](const Property& other) {
        return other.Type == property.Type && other.Target == property.Target && other.Owner == property.Owner
            && other.Field == property.Field;
    });
    if (known != _properties.end())
        return static_cast<int>(known - _properties.begin());

    property.Rest = property.Shown = property.Read();
    // Adding at the end of a deque keeps references to its elements valid. Property::Apply needs
    // that when a setter it calls binds another clip.
    _properties.push_back(property);
    return static_cast<int>(_properties.size()) - 1;
}

// Adds one track's share to the offset. If rest is 10 and an added 5 shows 15, reading 15 next
// time keeps the rest at 10, while reading 20 makes 20 the new rest.
void Pose::Property::Mix(const Track& track, float time, float weight)
{
    if (IsGone())
        return;
    // What other code made of the value while no clip drove it is the new rest value.
    if (!MixedChannels && !DrivenChannels && Type != Kind::Rotation && Read() != Shown)
        Rest = Shown = Read();

    const Channels value = track.Sample(time);
    for (int i = 0; i < Channels::Count; ++i) {
        // Channels outside the mask get no offset, so a track for x leaves y and z alone.
        if (track.Mask >> i & 1)
            Offset.Values[i] += OffsetFrom(Rest.Values[i], value.Values[i], track.Effect) * weight;
    }
    MixedChannels |= track.Mask;
}

void Pose::Property::Apply(Unkeyed unkeyed)
{
    // Channels that were driven last time but not mixed now have a zero offset, and so are written
    // back to rest.
    const unsigned channels = MixedChannels | DrivenChannels;
    // The sums are taken and cleared before anything is written or given up, so nothing of this
    // mix leaks into the next.
    const Channels offset = std::exchange(Offset, {});
    // With Rests, the channels mixed now are remembered for one more Apply. With Stays none are,
    // and an unkeyed channel keeps its last value.
    DrivenChannels = unkeyed == Unkeyed::Rests ? MixedChannels : 0;
    MixedChannels = 0;
    if (!channels || IsGone())
        return;

    // Angles that are read back may be another spelling of the same rotation, so they cannot be mixed with ours.
    if (Type != Kind::Rotation)
        Shown = Read();
    const Channels before = Shown;
    for (int i = 0; i < Channels::Count; ++i) {
        if (channels >> i & 1)
            Shown.Values[i] = Rest.Values[i] + offset.Values[i];
    }
    // Equal values are not written, which spares the setters. Rotation is written regardless,
    // since Shown was not read back and cannot tell whether the object has been turned meanwhile.
    if (Shown != before || Type == Kind::Rotation)
        Write(Shown);
}

void* Pose::Property::Record() const
{
    return Owner->FindType()->AddressIn(Owner.Get());
}

Channels Pose::Property::Read() const
{
    switch (Type) {
    case Kind::Position:
        return FromVector(Target->LocalPosition());
    case Kind::Rotation:
        return FromVector(SignedAngles(Target->LocalEulerAngles()));
    case Kind::Scale:
        return FromVector(Target->LocalScale());
    case Kind::Active:
        return {{Target->IsActiveSelf() ? 1.0f : 0.0f}};
    case Kind::Field:
        break;
    }
    Channels value;
    Field->Visit(Record(), FieldInfo::Access::Read, [&](void* member) { value = Load(member, *Field->Type); });
    return value;
}

void Pose::Property::Write(const Channels& value) const
{
    switch (Type) {
    case Kind::Position:
        return Target->SetLocalPosition(ToVector(value));
    case Kind::Rotation:
        return Target->SetLocalEulerAngles(ToVector(value));
    case Kind::Scale:
        return Target->SetLocalScale(ToVector(value));
    case Kind::Active:
        // Activity can only switch: a rest of 1 mixed towards 0 at weight 0.4 gives 0.6, which
        // still counts as active.
        return Target->SetActive(value.Values[0] >= 0.5f);
    case Kind::Field:
        return Field->Visit(
            Record(), FieldInfo::Access::Write, [&](void* member) { Store(member, *Field->Type, value); });
    }
}

}  // namespace engine

/*
 * Copies object trees and records by their type descriptions. For a tree, CopyShape first makes
 * the objects with blank components and notes which copy belongs to which original; only then does
 * CopyRecord fill in the fields, so references can be redirected through that table. Owned records
 * are copied on the way, when a pointer leads to them, and noted in a table of their own. A Cloner
 * serves a single call, as its tables hold plain pointers and describe one copy.
 */
#include "engine/assets/instantiate.h"

#include "base/error.h"
#include "base/event.h"
#include "base/log.h"
#include "base/type_info.h"
#include "engine/assets/content.h"

#include <cstring>

namespace engine {

using base::FieldInfo;
using base::TypeInfo;
using base::TypeKind;

namespace {

/// The description of exactly the object's class, if copies can be made from it.
const TypeInfo* CopyableType(const base::Object& object)
{
    const TypeInfo* type = object.FindType();
    // FindType may give the description of a base class. Creating from that would make an object
    // of the wrong class, so the described type must equal the dynamic one.
    return type && type->Create && *type->Id == typeid(object) ? type : nullptr;
}

/// Makes one copy of a tree of objects, or of a record.
class Cloner {
public:
    Entity& CloneTree(const Entity& original)
    {
        const SceneObject& source = *original.Object();
        const Ref<SceneObject> root = SceneObject::CreateDetached(source.Name() + "(Clone)");
        CopyShape(source, *root);
        for (const Copy& component : _components) {
            const TypeInfo& type = *component.From->FindType();
            CopyRecord(type.AddressIn(component.From), type.AddressIn(component.To), type);
        }
        // The caller passed the object itself and not one of its components, so the copy of the
        // root is the answer.
        if (&original == &source)
            return *root;

        base::Object* copy = CopyOf(base::ObjectOf(&original));
        // CopyOf returns its argument when there is no copy, which happens here if AddBlank
        // skipped the component for want of a description.
        if (copy == &original)
            throw base::Error("The component cannot be cloned");
        return static_cast<Entity&>(*copy);
    }

    Ptr<base::Object> CloneRecord(base::Object& original, const TypeInfo& type)
    {
        // A record reached by two pointers is copied once, and both copied pointers lead to the
        // same copy.
        if (const auto known = std::ranges::find(_records, &original, &Copy::From); known != _records.end())
            return known->To;
        const Ptr<base::Object> copy = type.Create();
        // Must come before CopyRecord: a record that leads back to itself then finds its copy
        // here, where it would otherwise recurse without end.
        _records.push_back({&original, copy.Get()});
        CopyRecord(type.AddressIn(&original), type.AddressIn(copy.Get()), type);
        return copy;
    }

private:
    struct Copy {
        base::Object* From;
        base::Object* To;
    };

    /// Everything exists before the first field is copied, so that references can lead anywhere in the tree.
    void CopyShape(const SceneObject& from, SceneObject& to)
    {
        _entities.push_back({base::ObjectOf(&from), &to});
        to.SetTag(from.Tag());
        to.SetLayer(from.Layer());
        to.SetActive(from.IsActiveSelf());
        to.SetLocalPose(from.LocalPosition(), from.LocalRotation(), from.LocalScale());
        for (const Ptr<Component>& component : from.ComponentList())
            AddBlank(*component, to);
        const Ref<SceneObject> parent = from.ChildCount() > 0 ? &to : nullptr;
        for (const Ptr<SceneObject>& child : from.ChildList())
            CopyShape(*child, *SceneObject::Create(child->Name(), parent));
    }

    void AddBlank(Component& from, SceneObject& to)
    {
        const TypeInfo* type = CopyableType(from);
        // The component is logged and left out, and the rest of the tree is still cloned.
        // References to it keep leading to the original.
        if (!type)
            return base::LogError(
                "{} on {} needs Describe or REGISTER_TYPE to be cloned", typeid(from).name(), to.Name());
        const Ptr<Component> blank = static_cast<Component*>(type->Create().Get());
        to.AddComponent(blank);
        _components.push_back({&from, blank.Get()});
        _entities.push_back(_components.back());
    }

    /// What lies outside the tree stands for itself.
    base::Object* CopyOf(base::Object* original)
    {
        if (!original)
            return nullptr;
        // Sorts at the first lookup only, for the binary search below. This relies on CopyShape
        // being finished by then: an entry added later would break the order and might not be
        // found.
        if (!std::exchange(_sorted, true))
            std::ranges::sort(_entities, {}, &Copy::From);
        const auto found = std::ranges::lower_bound(_entities, original, {}, &Copy::From);
        return found != _entities.end() && found->From == original ? found->To : original;
    }

    // Plain fields are copied in place by offset. Properties have no storage to address, so the
    // value is read through one Visit and written through another, and read-only ones are skipped.
    // What the description does not mention stays as Create made it.
    void CopyRecord(void* from, void* to, const TypeInfo& type)
    {
        const base::RecordInfo& record = type.Record();
        for (const FieldInfo& field : record.Fields) {
            if (!field.IsProperty()) {
                CopyValue(static_cast<char*>(from) + field.Offset, static_cast<char*>(to) + field.Offset, *field.Type);
            } else if (field.IsWritable()) {
                field.Visit(from, FieldInfo::Access::Read, [&](void* value) {
                    field.Visit(to, FieldInfo::Access::Write, [&](void* copy) { CopyValue(value, copy, *field.Type); });
                });
            }
        }
        // Records nested in this one have had their own hook by now, since CopyValue comes through
        // here for them first.
        record.RunAfterRead(to);
    }

    void CopyValue(void* from, void* to, const TypeInfo& type)
    {
        switch (type.Kind) {
        case TypeKind::Text:
            *static_cast<std::string*>(to) = *static_cast<std::string*>(from);
            return;
        case TypeKind::Custom:
            return type.Copy(from, to);
        case TypeKind::Record:
            return CopyRecord(from, to, type);
        case TypeKind::Ref:
            // A reference into the tree is redirected to the copy; one that leads out of it, or to
            // nothing, is kept as it is.
            type.PointAt(to, CopyOf(type.Target(from)));
            return;
        case TypeKind::Ptr:
            type.PointAt(to, CopyPointee(type.Target(from), type).Get());
            return;
        case TypeKind::Optional:
        case TypeKind::List:
            // The blank copy may already hold default elements, which would otherwise stay in
            // front of the copied ones. An optional is handled as a list of at most one element.
            type.Clear(to);
            for (size_t i = 0, count = type.Count(from); i < count; ++i)
                CopyValue(type.At(from, i), type.Add(to, nullptr), type.Element());
            return;
        case TypeKind::Map:
            type.Clear(to);
            return type.ForEachEntry(from,
                [&](const base::Value& key, void* value) { CopyValue(value, type.Add(to, &key), type.Element()); });
        case TypeKind::Event:
            // Listeners that content named are attached again by method and argument. An owner
            // inside the tree is replaced by its copy, so a cloned button calls the cloned panel
            // and not the original.
            for (const auto& listener : static_cast<base::EventCore*>(from)->NamedListeners())
                type.Listen(to, *CopyOf(listener.Owner.Owner()), *listener.Method, listener.Argument);
            return;
        case TypeKind::Opaque:
            return;
        default:
            // The kinds left over are copied as raw bytes, so a kind whose values own memory needs
            // a case of its own above.
            std::memcpy(to, from, type.Size);
        }
    }

    /// Assets are shared, and so is whatever no description tells how to copy.
    Ptr<base::Object> CopyPointee(base::Object* target, const TypeInfo& pointer)
    {
        // Objects and components were copied with the tree, or lie outside it, so an owning
        // pointer to one is treated like a reference and makes no second copy.
        if (!target || dynamic_cast<Entity*>(target))
            return CopyOf(target);
        if (pointer.ReadJson || Content::IsAsset(*target))
            return target;

        // A target with no description of its own is described by the pointer's declared record
        // type. Other targets must be described as exactly their own class, or they are shared.
        const bool isBoxed = !target->FindType() && pointer.Element().Kind == TypeKind::Record;
        const TypeInfo* type = isBoxed ? &pointer.Element() : CopyableType(*target);
        return type && type->Create ? CloneRecord(*target, *type) : target;
    }

    std::vector<Copy> _entities;
    std::vector<Copy> _components;
    std::vector<Copy> _records;
    bool _sorted = false;
};

}  // namespace

Entity& detail::CloneEntity(const Entity& original)
{
    return Cloner().CloneTree(original);
}

// Each call has its own Cloner, so two calls on the same record give two separate copies.
Ptr<base::Object> detail::CloneRecord(const Ptr<base::Object>& original)
{
    const TypeInfo* type = CopyableType(*original);
    if (!type)
        throw base::Error("The record needs Describe or REGISTER_TYPE to be cloned");
    return Cloner().CloneRecord(*original, *type);
}

Ref<SceneObject> Instantiate(std::string_view templateId, const Ref<SceneObject>& parent)
{
    const Ref<SceneObject> original = Content::Read(templateId, typeid(SceneObject)).As<SceneObject>();
    if (!original)
        throw base::Error(fmt::format("There is no template \"{}\"", templateId));
    return Instantiate(original, parent);
}

}  // namespace engine

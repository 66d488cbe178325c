/*
 * Converts a value in memory to `Json`, guided by the `TypeInfo` that describes it. One recursive
 * switch picks the conversion, and containers, pointers and records call back into it for what
 * they hold. The records being written at the moment are kept in a shared list, which ends cycles
 * of pointers and limits the nesting. A record met again inside itself becomes null, and its
 * callers then leave that null out of records and lists.
 */
#include "base/json_binding.h"

namespace base {

namespace {

/// Writes described types as JSON.
class Writer {
public:
    // `enumAsNumber` passes through pointers, optionals, lists and maps down to the enums they
    // hold. A record ignores it, since its fields bring their own setting.
    Json Write(const void* address, const TypeInfo& type, bool enumAsNumber)
    {
        switch (type.Kind) {
        case TypeKind::Bool:
            return *static_cast<const bool*>(address);
        case TypeKind::Integer:
            return type.LoadInteger(address);
        case TypeKind::Float:
            return *static_cast<const float*>(address);
        case TypeKind::Double:
            return *static_cast<const double*>(address);
        case TypeKind::Text:
            return *static_cast<const std::string*>(address);
        case TypeKind::Enum:
            return WriteEnum(type.LoadInteger(address), type, enumAsNumber);
        case TypeKind::Floats:
            // The number of floats follows from the size of the type: 12 bytes make an array of 3.
            return Json::ArrayOf(std::span(static_cast<const float*>(address), type.Size / sizeof(float)));
        case TypeKind::Custom:
            return type.WriteJson ? type.WriteJson(address) : Json();
        case TypeKind::Record:
            return WriteRecord(address, type);
        case TypeKind::Ptr:
            return WritePointee(address, type, enumAsNumber);
        case TypeKind::Optional:
            return type.Count(address) ? Write(type.At(address, 0), type.Element(), enumAsNumber) : Json();
        case TypeKind::List:
            return WriteList(address, type, enumAsNumber);
        case TypeKind::Map:
            return WriteMap(address, type, enumAsNumber);
        default:
            return {};
        }
    }

private:
    using OpenRecord = std::pair<const void*, const TypeInfo*>;

    // A value without a name falls back to its number, so it is not lost.
    static Json WriteEnum(std::int64_t value, const TypeInfo& type, bool asNumber)
    {
        const std::string_view name = type.Names && !asNumber ? type.Names().NameOf(value) : "";
        return name.empty() ? Json(value) : Json(name);
    }

    Json WriteRecord(const void* address, const TypeInfo& type)
    {
        // The type belongs to the key because a record and its first member can share an address
        // without being the same record.
        if (!_open.AddUnique({address, &type}))
            return {};
        // The count includes the record just added, so exactly `MaxJsonDepth` nested records still
        // pass. Lists and maps add nothing to it.
        if (_open.Count() > MaxJsonDepth)
            throw JsonError("The records nest too deeply to be written");
        Json json = Json::Object();
        for (const FieldInfo& field : type.Record().Fields) {
            field.Visit(const_cast<void*>(address), FieldInfo::Access::Read, [&](void* member) {
                Json value = Write(member, *field.Type, field.EnumAsNumber);
                const bool isEmpty = value.IsString() ? value.AsString().empty() : value.Size() == 0;
                // A null member is left out whether or not the field has `OmitEmpty`; that flag
                // also drops empty texts and values of size 0.
                if (!value.IsNull() && !(field.OmitEmpty && isEmpty))
                    json.Set(field.Name, std::move(value));
            });
        }
        // Closing the record lets it appear again beside this one. Without this, a second pointer
        // to the same object would be taken for a cycle.
        _open.pop_back();
        return json;
    }

    Json WritePointee(const void* address, const TypeInfo& type, bool enumAsNumber)
    {
        Object* target = type.Target(address);
        if (!target)
            return {};
        // The target's own type goes before the declared one, so an object of a derived type is
        // written with its own fields. `AddressIn` supplies the address that fits that type.
        if (const TypeInfo* actual = target->FindType())
            return Write(actual->AddressIn(target), *actual, enumAsNumber);
        return Write(type.At(address, 0), type.Element(), enumAsNumber);
    }

    Json WriteList(const void* address, const TypeInfo& type, bool enumAsNumber)
    {
        const TypeInfo& element = type.Element();
        Json json = Json::Array();
        for (size_t i = 0; i < type.Count(address); ++i) {
            const void* item = type.At(address, i);
            Json value = Write(item, element, enumAsNumber);
            // A null from a pointer that does have a target, such as one back to an open record,
            // is dropped. An empty pointer has no target, so its null stays and keeps its position
            // in the list.
            const bool isLoop = value.IsNull() && element.Kind == TypeKind::Ptr && element.Target(item);
            if (!isLoop)
                json.Add(std::move(value));
        }
        return json;
    }

    Json WriteMap(const void* address, const TypeInfo& type, bool enumAsNumber)
    {
        Json json = Json::Object();
        type.ForEachEntry(address, [&](const Value& key, void* value) {
            const bool isEnum = type.Key().Kind == TypeKind::Enum;
            // JSON keys are texts, so an enum key becomes its name, or its number as text when it
            // has no name or numbers are asked for.
            json.Set(
                isEnum ? WriteEnum(key.As<std::int64_t>(), type.Key(), enumAsNumber).AsText() : key.As<std::string>(),
                Write(value, type.Element(), enumAsNumber));
        });
        return json;
    }

    // The path from the outermost record to the current one, innermost last.
    List<OpenRecord> _open;
};

}  // namespace

// A new writer for each call starts with no open records, and enums are written by name unless a
// field says otherwise.
Json WriteJson(const void* address, const TypeInfo& type)
{
    return Writer().Write(address, type, false);
}

}  // namespace base

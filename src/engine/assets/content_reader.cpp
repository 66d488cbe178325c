/*
 * Turns parsed YAML into described objects and refuses what their descriptions do not allow. Read
 * hands a value to base::ReadJson together with this reader, whose Intercept takes over the kinds
 * that have rules of their own: records, pointers, references and events. Records pass through
 * FieldsIn, which merges in a preset, and ReadFields, which calls Read again for the members, so
 * nested data is handled by recursion. Subclasses override the virtual methods to change how
 * references, listeners and unmentioned references are met.
 */
#include "engine/assets/content_reader.h"

#include "base/text.h"
#include "engine/assets/content.h"
#include "engine/assets/content_index.h"
#include "engine/scene/component.h"

#include <fmt/core.h>

namespace engine {

using base::FieldInfo;
using base::Json;
using base::TypeInfo;
using base::TypeKind;

namespace {

constexpr std::string_view ClassKey = "type";
constexpr std::string_view PresetKey = "use";

/// "cards/effects#burn" is the member "burn" of that document.
const Json& PresetNamed(const Json& name)
{
    const std::vector<std::string> parts = base::Split(name.AsText(), '#');
    // Anything but exactly one '#' leaves the file null, so "cards/effects" and "a#b#c" fail with
    // the same message as a preset that does not exist.
    const ContentFile* file = parts.size() == 2 ? Content::Locate(parts[0], typeid(Json)) : nullptr;
    if (!file || !file->Yaml()[parts[1]].IsObject())
        name.Fail(fmt::format("there is no preset \"{}\"", name.AsText()));
    return file->Yaml()[parts[1]];
}

// Collects the members to read, preset first. The record's own members follow with Set, so they
// override the preset's: a preset of {cost: 1, name: A} used with {cost: 3} gives cost 3 and name
// A. The values stay pointers into the parsed documents, which must outlive the result.
ContentReader::Fields FieldsIn(const Json& json)
{
    ContentReader::Fields fields;
    if (json.Has(PresetKey)) {
        for (const auto& [key, value] : PresetNamed(json[PresetKey]).Members())
            fields.Add(key, &value);
    }
    for (const auto& [key, value] : json.Members()) {
        if (key != PresetKey)
            fields.Set(key, &value);
    }
    return fields;
}

/// A record may have a field called "type" of its own, whose values are no classes.
bool NamesClass(const Json& json, const TypeInfo& declared)
{
    // Without a field of that name, a string is taken for a class even if no such class exists, so
    // that a misspelling is reported later. With one, it counts as a class only when a fitting
    // class is registered.
    const Json& name = json[ClassKey];
    return name.IsString()
        && (!declared.FindField(ClassKey) || !base::FindTypes(name.AsString(), *declared.Id).empty());
}

}  // namespace

void ContentReader::Read(const Json& json, void* address, const TypeInfo& type)
{
    base::ReadJson(json, address, type, this);
}

Ptr<base::Object> ContentReader::ReadNew(const Json& json, const std::type_info& base)
{
    // The class is taken from the json itself, so a "type" that comes from a preset does not
    // choose it. The key is removed from the merged fields below, or ReadFields would look for a
    // member called "type".
    const Json& name = json.At(ClassKey);
    const TypeInfo& type = FindClass(name.AsText(), base, name);
    const Ptr<base::Object> record = Make(type, name);
    Fields fields = FieldsIn(json);
    fields.Remove(ClassKey);
    ReadFields(fields, json, type.AddressIn(record.Get()), type);
    return record;
}

void ContentReader::ReadFields(const Fields& fields, const Json& place, void* record, const TypeInfo& type)
{
    List<const FieldInfo*> given;
    for (const auto& [name, value] : fields) {
        given.Add(&FindField(type, name, *value));
        ReadField(*value, record, *given.back());
    }
    for (const FieldInfo& field : type.Record().Fields) {
        const bool isReference = field.Type->Kind == TypeKind::Ref;
        // The order of the tests matters: Bind is tried on an unmentioned reference before
        // IsRequired is asked, so optional references get their chance too, and a required one
        // fails only after Bind found nothing.
        if (given.Contains(&field) || !field.IsWritable() || (isReference && Bind(field, record))
            || !field.IsRequired())
            continue;
        place.Fail(fmt::format("{} needs \"{}\"{}", type.Name(), field.Name,
            isReference ? fmt::format(", and no {} of that name is below it", field.Type->Element().Name()) : ""));
    }
    // Runs last, so that the record's hook sees the fields that were read as well as the
    // references that were bound.
    type.Record().RunAfterRead(record);
}

const TypeInfo& ContentReader::FindClass(std::string_view name, const std::type_info& base, const Json& place)
{
    const List<const TypeInfo*> types = base::FindTypes(name, base);
    if (types.IsEmpty())
        place.Fail(fmt::format("there is no class \"{}\" that fits here and has a Describe or REGISTER_TYPE", name));
    // A short name can fit classes in several namespaces. Rather than pick one, this lists the
    // qualified names with dots, the spelling shown to content authors.
    if (types.Count() > 1) {
        const auto names
            = types.Map([](const TypeInfo* type) { return base::Replace(type->QualifiedName(), "::", "."); });
        place.Fail(fmt::format("\"{}\" could be {}", name, base::Join(names, " or ")));
    }
    return *types.front();
}

Ptr<base::Object> ContentReader::Make(const TypeInfo& type, const Json& place)
{
    if (!type.Create)
        place.Fail(fmt::format("{} is abstract or needs arguments", type.Name()));
    return type.Create();
}

const FieldInfo& ContentReader::FindField(const TypeInfo& type, std::string_view name, const Json& place)
{
    if (const FieldInfo* field = type.FindField(name); field && field->IsWritable())
        return *field;

    List<std::string_view> names;
    for (const FieldInfo& field : type.Record().Fields) {
        if (field.IsWritable())
            names.Add(field.Name);
    }
    place.Fail(fmt::format("{} has no field \"{}\" (it has {})", type.Name(), name, base::Join(names, ", ")));
}

bool ContentReader::PointAtObject(void* reference, const TypeInfo& type, base::Object& object)
{
    if (type.PointAt(reference, &object))
        return true;
    const auto* sceneObject = dynamic_cast<SceneObject*>(&object);
    return sceneObject && sceneObject->ComponentList().Any([&](const Ptr<Component>& component) {
        return type.PointAt(reference, component.Get());
    });
}

void ContentReader::ReadReference(const Json& name, void* reference, const TypeInfo& type)
{
    const std::type_info& wanted = *type.Element().Id;
    // A reference to a component may name a template, which is an asset of type SceneObject and
    // not of the wanted type. It is then loaded as an object, and PointAtObject looks for the
    // component on it.
    const bool isTemplate = Content::Locate(name.AsText(), typeid(SceneObject)) != nullptr;
    if (!PointAtObject(reference, type, *Content::Require(name, isTemplate ? typeid(SceneObject) : wanted)))
        name.Fail(fmt::format("\"{}\" has no {}", name.AsText(), type.Element().Name()));
}

void ContentReader::ReadListener(const Json& call, void*, const TypeInfo&)
{
    call.Fail("only a template can name listeners");
}

// Returns true when the value has been dealt with, and false to leave it to the ordinary reading
// in base::ReadJson. Null is left to that too, since ReadField has already refused it for required
// fields.
bool ContentReader::Intercept(const Json& json, void* address, const TypeInfo& type)
{
    if (json.IsNull())
        return false;

    switch (type.Kind) {
    case TypeKind::Record:
        ReadFields(FieldsIn(json), json, address, type);
        return true;
    case TypeKind::Ptr:
        return ReadPointer(json, address, type);
    case TypeKind::Ref:
        ReadReference(json, address, type);
        return true;
    case TypeKind::Event:
        for (const Json& call : json.IsArray() ? std::span(json.Items()) : std::span(&json, 1))
            ReadListener(call, address, type);
        return true;
    default:
        return false;
    }
}

bool ContentReader::ReadPointer(const Json& json, void* pointer, const TypeInfo& type)
{
    const TypeInfo& declared = type.Element();
    const bool readsItself = type.ReadJson || declared.ReadJson;
    // A string is an asset id, unless the type has a text form of its own. In that case it counts
    // as an id only if such an asset exists, and otherwise goes to the type's own reader.
    if (json.IsString() && (!readsItself || Content::Locate(json.AsString(), *declared.Id))) {
        if (!type.PointAt(pointer, Content::Require(json, *declared.Id).Get()))
            json.Fail(fmt::format("\"{}\" is no {}", json.AsString(), declared.Name()));
        return true;
    }

    // A default may be an asset that others share, so it is replaced and never read into.
    type.PointAt(pointer, nullptr);
    if (readsItself || !NamesClass(json, declared))
        return false;
    type.PointAt(pointer, ReadNew(json, *declared.Id).Get());
    return true;
}

void ContentReader::ReadField(const Json& json, void* record, const FieldInfo& field)
{
    if (json.IsNull() && field.IsRequired())
        json.Fail(fmt::format("\"{}\" needs a value", field.Name));
    // A JsonError passes unchanged, so the innermost place stays in the report. Other exceptions,
    // such as one thrown by a property's setter, know nothing of the document and are reported at
    // this value.
    try {
        field.Visit(record, FieldInfo::Access::Write, [&](void* member) { Read(json, member, *field.Type); });
    } catch (const base::JsonError&) {
        throw;
    } catch (const std::exception& refusal) {
        json.Fail(refusal.what());
    }
}

}  // namespace engine

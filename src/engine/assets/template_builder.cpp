/*
 * Builds an object tree from a template's blueprint in two phases. The constructor makes the
 * detached objects with their settings and blank components; Finish then reads the components'
 * fields, when whatever a reference may name in the tree already exists. While fields are read,
 * _object and _part tell whose they are, and Resolve, ReadListener and Bind search from there. The
 * builder destroys the tree in its destructor unless Finish has given it away.
 */
#include "engine/assets/template_builder.h"

#include "base/text.h"
#include "engine/assets/content.h"
#include "engine/assets/layers.h"

#include <fmt/core.h>

namespace engine {

using base::FieldInfo;
using base::Json;
using base::TypeInfo;
using base::TypeKind;

namespace {

constexpr int LayerCount = 32;

/// A listener as content writes it: "OnClaim", "Tabs.Select(2)".
struct Call {
    // In "Tabs.Select(2)" the parenthesis is at 11 and the length is 14, so the argument is the 14
    // - 11 - 2 = 1 character from 12, "2". It is cut off before the last dot is sought, so the dot
    // in "Select(2.5)" does not split the name.
    explicit Call(std::string_view text)
    {
        if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
            Argument = ArgumentFrom(text.substr(open + 1, text.size() - open - 2));
            text = text.substr(0, open);
        }
        const size_t dot = text.rfind('.');
        Target = dot == text.npos ? "" : text.substr(0, dot);
        // Without a dot this is npos + 1, which wraps to 0, so the whole text is the method and
        // the target stays empty.
        Method = text.substr(dot + 1);
    }

    static base::Value ArgumentFrom(std::string_view text)
    {
        // Text that does not parse is taken as a plain string, so names need no quotes. "2"
        // becomes an integer, "2.5" a double, and empty parentheses give an empty value.
        const Json json = Json::TryParse(text).value_or(Json(text));
        if (json.IsBool())
            return json.AsBool();
        if (json.IsNumber())
            return json.IsInteger() ? base::Value(json.AsInt64()) : base::Value(json.AsDouble());
        return text.empty() ? base::Value() : base::Value(json.TextOr(text));
    }

    std::string Target;
    std::string Method;
    base::Value Argument;
};

/// "m_Title" and "_title" both mean the object "Title".
std::string_view WithoutPrefix(std::string_view field)
{
    for (const std::string_view prefix : {"m_", "_"}) {
        if (field.starts_with(prefix))
            return field.substr(prefix.size());
    }
    return field;
}

}  // namespace

TemplateBuilder::TemplateBuilder(const ContentFile& file)
    : _root(DraftBlueprint(file))
{
    if (const Json& partial = file.Yaml()["partial"]; partial.BoolOr(false))
        partial.Fail("a partial template can only be used by others");
    try {
        MakeObjects(*_root);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the objects made so far are
        // destroyed here.
        DestroyImmediate(Root());
        throw;
    }
}

TemplateBuilder::~TemplateBuilder()
{
    DestroyImmediate(Root());
}

Ref<SceneObject> TemplateBuilder::Finish()
{
    ReadComponents(*_root);
    // The exchange leaves Built empty, so the destructor has no finished tree to destroy. If
    // ReadComponents throws, Built is still set and the half-read tree goes with the builder.
    return std::exchange(_root->Built, nullptr);
}

// A parent is built before its children because they are created under its Built object. The
// components stay blank here, as their fields may refer to objects that come later in the tree.
void TemplateBuilder::MakeObjects(Blueprint& object)
{
    object.Built = object.Parent ? SceneObject::Create(object.Name, object.Parent->Built)
                                 : SceneObject::CreateDetached(object.Name);
    ApplySettings(object);
    for (Blueprint::Part& part : object.Parts) {
        const Ptr<Component> component = Make(*part.Type, *part.Place).As<Component>();
        object.Built->AddComponent(component);
        part.Built = component;
    }
    for (const auto& child : object.Children)
        MakeObjects(*child);
}

void TemplateBuilder::ApplySettings(const Blueprint& object)
{
    SceneObject& built = *object.Built;
    const auto vector = [this](const Json& json, Vec3 value) {
        Read(json, value);
        return value;
    };
    for (const auto& [key, value] : object.Settings) {
        if (key == "name")
            built.SetName(value->AsText());
        else if (key == "active")
            built.SetActive(value->AsBool());
        else if (key == "tag")
            built.SetTag(value->AsText());
        else if (key == "position")
            built.SetLocalPosition(vector(*value, Vec3(0)));
        else if (key == "rotation")
            built.SetLocalEulerAngles(vector(*value, Vec3(0)));
        else if (key == "scale")
            built.SetLocalScale(vector(*value, Vec3(1)));
        else if (const int layer = LayerNamed(value->AsText()).value_or(value->IntOr(-1));
            layer >= 0 && layer < LayerCount)
            built.SetLayer(layer);
        else
            value->Fail(fmt::format("there is no layer {}", value->AsText()));
    }
}

void TemplateBuilder::ReadComponents(const Blueprint& object)
{
    for (const Blueprint::Part& part : object.Parts) {
        // Both must be set before ReadFields, which calls back into the methods that search
        // relative to them.
        _object = &object;
        _part = &part;
        ReadFields(part.Fields, *part.Place, part.Type->AddressIn(part.Built.Get()), *part.Type);
    }
    for (const auto& child : object.Children)
        ReadComponents(*child);
}

/// A list of references may be written as one pattern: "Star*".
bool TemplateBuilder::Intercept(const Json& json, void* address, const TypeInfo& type)
{
    if (type.Kind != TypeKind::List || type.Element().Kind != TypeKind::Ref || !json.IsString())
        return ContentReader::Intercept(json, address, type);

    const TypeInfo& element = type.Element();
    type.Clear(address);
    for (const Blueprint* object : Resolve(json.AsString(), json.File())) {
        // Checked before Add, since adding first would leave an empty reference in the list for a
        // matching object that lacks the component.
        const auto fits = [&](const Blueprint::Part& part) { return part.Type->Is(*element.Element().Id); };
        if (*element.Element().Id == typeid(SceneObject) || std::ranges::any_of(object->Parts, fits))
            PointAtObject(type.Add(address, nullptr), element, *object->Built);
    }
    if (type.Count(address) == 0)
        json.Fail(fmt::format("no {} matches \"{}\"", element.Element().Name(), json.AsString()));
    return true;
}

void TemplateBuilder::ReadReference(const Json& name, void* reference, const TypeInfo& type)
{
    // Objects of the template come before assets of the same name. Several may match, and the
    // first that has the wanted type is taken; an asset is tried when none of them fits.
    const List<const Blueprint*> named = Resolve(name.AsText(), name.File());
    if (named.Any([&](const Blueprint* object) { return PointAtObject(reference, type, *object->Built); }))
        return;
    if (Content::Locate(name.AsText()))
        return ContentReader::ReadReference(name, reference, type);
    name.Fail(named.IsEmpty() ? fmt::format("there is no object or asset \"{}\"", name.AsText())
                              : fmt::format("\"{}\" has no {}", name.AsText(), type.Element().Name()));
}

void TemplateBuilder::ReadListener(const Json& text, void* event, const TypeInfo& type)
{
    const Call call(text.AsString());
    List<const Blueprint*> candidates;
    if (!call.Target.empty())
        candidates = Resolve(call.Target, text.File());
    // Without a target the search climbs from the object being read to the root, so "OnClaim" on a
    // button finds the nearest component above it that has this method.
    for (const Blueprint* object = _object; object && call.Target.empty(); object = object->Parent)
        candidates.Add(object);

    for (const Blueprint* object : candidates) {
        for (const Blueprint::Part& part : object->Parts) {
            if (const base::MethodInfo* method = part.Type->FindMethod(call.Method))
                return type.Listen(event, *part.Built, *method, call.Argument);
        }
    }
    text.Fail(fmt::format("no component {} has a method \"{}\"",
        call.Target.empty() ? "on or above " + _object->Name : "of " + call.Target, call.Method));
}

// Tries to fill a reference that the template left out. Objects below that are named like the
// field come first, so "_title" finds "Title". Other components on the same object are tried only
// for required fields; an optional one is bound by name or stays unset.
bool TemplateBuilder::Bind(const FieldInfo& field, void* record)
{
    List<base::Object*> candidates;
    for (const Blueprint* object : _object->FindBelow(WithoutPrefix(field.Name), _part->Place->File()))
        candidates.Add(object->Built.Get());
    for (const Blueprint::Part& neighbour : _object->Parts) {
        if (field.IsRequired() && &neighbour != _part)
            candidates.Add(neighbour.Built.Get());
    }

    bool bound = false;
    // With no candidates the field is not visited, so a property is not written to without need.
    if (!candidates.IsEmpty()) {
        field.Visit(record, FieldInfo::Access::Write, [&](void* reference) {
            bound
                = candidates.Any([&](base::Object* object) { return PointAtObject(reference, *field.Type, *object); });
        });
    }
    return bound;
}

// Returns the objects a path may mean, best first, or none. A path that is not one of the special
// ones is sought below the current object, then below its parent and so on. The nearest level with
// a match ends the search, so a "Title" inside the same panel hides one elsewhere in the template.
List<const Blueprint*> TemplateBuilder::Resolve(std::string_view path, std::string_view file) const
{
    if (path == ".")
        return {_object};
    if (path == "/")
        return {_root.get()};
    // Gives the ancestors from the nearest up, so a reference written as ".." reaches the closest
    // one that has the wanted component.
    if (path == "..") {
        List<const Blueprint*> ancestors;
        for (const Blueprint* object = _object->Parent; object; object = object->Parent)
            ancestors.Add(object);
        return ancestors;
    }

    for (const Blueprint* scope = _object; scope; scope = scope->Parent) {
        if (const List<Blueprint*> found = scope->FindBelow(path, file); !found.IsEmpty())
            return {found.begin(), found.end()};
    }
    return {};
}

}  // namespace engine

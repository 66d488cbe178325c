/*
 * Resolves names against a type's description, then reads, writes, calls or subscribes through
 * what it found. A failed lookup ends in FailFinding, which throws, so the code behind it uses the
 * result unchecked. After wrapping by type name there is no instance yet, and ConstructInstance
 * has to run before members are used.
 */
#include "core/reflection_wrapper.h"

#include "base/error.h"
#include "base/event.h"

#include <fmt/core.h>

using base::FieldInfo;
using base::MethodInfo;
using base::Value;

namespace {

[[noreturn]] void FailFinding(std::string_view what, std::string_view name)
{
    throw base::Error(fmt::format("{} not found: {}", what, name));
}

}  // namespace

ReflectionWrapper::ReflectionWrapper(std::string_view assemblyName, std::string_view typeName)
{
    // For "Game" and "Unit" this looks for "Game.Unit" first, then for "Unit" alone. Of several
    // matches the first is taken.
    auto types = base::FindTypes(fmt::format("{}.{}", assemblyName, typeName), typeid(base::Object));
    if (types.empty())
        types = base::FindTypes(typeName, typeid(base::Object));
    if (types.empty())
        FailFinding("Type", typeName);
    baseType = types.front();
}

// The object must not be null, as its type is asked for at once. `baseType` is declared before
// `instance`, so it is read before the pointer is moved away.
ReflectionWrapper::ReflectionWrapper(Ptr<base::Object> object)
    : baseType(object->FindType())
    , instance(std::move(object))
{
    if (!baseType)
        throw base::Error("The object has no description");
}

void ReflectionWrapper::ConstructInstance()
{
    if (!baseType->Create)
        FailFinding("Constructor", baseType->Name());
    instance = baseType->Create();
}

void ReflectionWrapper::SetField(std::string_view name, const Value& value)
{
    Member(name, Storage::Field).Set(*instance, *baseType, value);
}

void ReflectionWrapper::SetProperty(std::string_view name, const Value& value)
{
    const FieldInfo& property = Member(name, Storage::Property);
    if (!property.IsWritable())
        FailFinding("Setter", name);
    property.Set(*instance, *baseType, value);
}

void ReflectionWrapper::SetDelegate(std::string_view name, base::Object& target, std::string_view method)
{
    const FieldInfo* member = baseType->FindField(name);
    // Member is bypassed here, since it would insist on the exact case.
    if (!member || member->Type->Kind != base::TypeKind::Event)
        FailFinding("Event", name);
    const MethodInfo* listener = target.FindType() ? target.FindType()->FindMethod(method) : nullptr;
    if (!listener)
        FailFinding("Method", method);

    // Both names are resolved by now, so a wrong one throws with the old listeners still in place.
    member->Visit(baseType->AddressIn(&*instance), FieldInfo::Access::Write, [&](void* event) {
        *static_cast<base::EventCore*>(event) = {};
        member->Type->Listen(event, target, *listener, {});
    });
}

const FieldInfo& ReflectionWrapper::Member(std::string_view name, Storage storage) const
{
    const FieldInfo* member = baseType->FindField(name);
    // The storage must agree too: asking for a property as a field fails as "Field not found".
    if (!member || member->Name != name || member->IsProperty() != (storage == Storage::Property))
        FailFinding(storage == Storage::Property ? "Property" : "Field", name);
    return *member;
}

const MethodInfo& ReflectionWrapper::Accepting(std::string_view name, const List<Value>& parameters) const
{
    for (const MethodInfo& method : baseType->Record().Methods) {
        if (method.Name == name && method.Accepts(parameters))
            return method;
    }
    FailFinding("Method", name);
}

/*
 * Reads members through the description of an object's runtime type. Both forms of GetValue go
 * through FindMember, so a null object, a type without a description and an unknown name all end
 * as an empty value instead of an error.
 */
#include "core/reflection_utility.h"

using base::FieldInfo;
using base::TypeInfo;
using base::Value;

namespace {

const FieldInfo* FindMember(const Ptr<base::Object>& source, std::string_view name)
{
    const TypeInfo* type = source ? source->FindType() : nullptr;
    const FieldInfo* member = type ? type->FindField(name) : nullptr;
    // FindField can match a name in another case. That is good enough for a property, but a field
    // has to match to the letter.
    return member && (member->Name == name || member->IsProperty()) ? member : nullptr;
}

}  // namespace

Value ReflectionUtility::GetFirstValueOfType(const Ptr<base::Object>& source, const std::type_info& type)
{
    const TypeInfo* sourceType = source ? source->FindType() : nullptr;
    if (!sourceType)
        return {};
    for (const FieldInfo& field : sourceType->Record().Fields) {
        if (!field.IsProperty() && *field.Type->Id == type)
            return field.Get(*source, *sourceType);
    }
    return {};
}

Value ReflectionUtility::GetValue(const Ptr<base::Object>& source, std::string_view name)
{
    const FieldInfo* member = FindMember(source, name);
    return member ? member->Get(*source, *source->FindType()) : Value();
}

Value ReflectionUtility::GetValue(const Ptr<base::Object>& source, std::string_view name, int index)
{
    const FieldInfo* member = FindMember(source, name);
    if (!member || member->Type->Kind != base::TypeKind::List)
        return {};

    Value element;
    member->Visit(source->FindType()->AddressIn(source.Get()), FieldInfo::Access::Read, [&](void* list) {
        // At is reached only for an index inside the list, so a negative or too large one leaves
        // `element` empty.
        if (index >= 0 && std::cmp_less(index, member->Type->Count(list)))
            element = member->Type->Element().Load(member->Type->At(list, index));
    });
    return element;
}

#pragma once

#include "base/type_info.h"

/// Reads described members by name, for tools. What is not there reads as none.
namespace ReflectionUtility {

/// The first field that is declared as exactly that type.
base::Value GetFirstValueOfType(const Ptr<base::Object>& source, const std::type_info& type);
/// A field by its exact name, or else a property in any case.
base::Value GetValue(const Ptr<base::Object>& source, std::string_view name);
/// An element of a member that is a list.
base::Value GetValue(const Ptr<base::Object>& source, std::string_view name, int index);

template<class T>
T ConvertToType(const base::Value& input)
{
    return input.As<T>();
}

}  // namespace ReflectionUtility

#pragma once

#include <string>
#include <string_view>

namespace base {

/// A text from which `TypeNameIn` recovers the name of T. It works for incomplete types, unlike `typeid`.
template<class T>
constexpr const char* SignatureOf()
{
    return __PRETTY_FUNCTION__;
}

/// The qualified name of the first template argument in a compiler's function signature.
std::string TypeNameIn(std::string_view signature);

}  // namespace base

/*
 * Cuts the text after "[T = " out of a signature, so that "... [T = a::B]" gives "a::B"; a text
 * without that opening is returned whole.
 */
#include "base/type_name.h"

namespace base {

std::string TypeNameIn(std::string_view signature)
{
    constexpr std::string_view Opening = "[T = ";
    constexpr std::string_view Anonymous = "(anonymous namespace)::";

    const size_t start = signature.find(Opening);
    if (start == std::string_view::npos)
        return std::string(signature);
    signature.remove_prefix(start + Opening.size());
    // Ends at a second parameter U or else at the last bracket, as T itself may contain brackets.
    std::string name(signature.substr(0, std::min(signature.find(", U = "), signature.rfind(']'))));
    for (size_t at = name.find(Anonymous); at != std::string::npos; at = name.find(Anonymous))
        name.erase(at, Anonymous.size());
    return name;
}

}  // namespace base

#pragma once

#include "base/json.h"

namespace sandbox {

using base::Json;

/// The first record of a list whose member `key` has that value, or null.
Json* FindBy(Json& list, std::string_view key, const Json& value);
/// Adds to a member, which counts as 0 when it is missing. Returns the sum.
int Increase(Json& record, std::string_view key, int amount);
/// A copy of a record with nothing but these members.
Json Only(const Json& record, std::initializer_list<std::string_view> keys);
/// Whether a list holds the value.
bool Holds(const Json& list, const Json& value);

}  // namespace sandbox

#pragma once

#include <string>

#include "base/ordered_map.h"

/// Texts by their ids, in the order in which they were added.
using TextTable = OrderedMap<std::string, std::string>;

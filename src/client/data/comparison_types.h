#pragma once

#include "base/enum.h"

namespace ZANTHLogic {

/// How the two sides of a condition are compared.
enum class ComparisonTypes { NONE, BOOL, FLOAT, INT, PERCENTAGE, STRING, ENUM, LIST };
DESCRIBE_ENUM(ComparisonTypes, NONE, BOOL, FLOAT, INT, PERCENTAGE, STRING, ENUM, LIST);

}  // namespace ZANTHLogic

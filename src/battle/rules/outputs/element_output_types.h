#pragma once

#include "base/enum.h"

/// How a target took an ability's element.
enum class ElementOutputTypes { NORMAL, STRENGTH, WEAKNESS, NULL_, DRAIN };
DESCRIBE_ENUM(ElementOutputTypes, NORMAL, STRENGTH, WEAKNESS, NULL_, DRAIN);

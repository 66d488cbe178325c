#include "fx/actor/anim_ignore_optimization.h"

#include "base/type.h"

REGISTER_TYPE(AnimIgnoreOptimization);

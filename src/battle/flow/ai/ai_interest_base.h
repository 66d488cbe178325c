#pragma once

#include "base/list.h"
#include "base/ptr.h"

namespace QEL::Stavik::DynamicAI {

/// Something that the AI can choose, or that it chooses for.
class AIInterestBase : public base::Object {};

using AIInterests = List<Ptr<AIInterestBase>>;

}  // namespace QEL::Stavik::DynamicAI

/*
 * Registers the curve types by field name; the curve of an AIAttribute sits inside a nested
 * AIAttributeCurve.
 */
#include "battle/flow/ai/ai_attribute.h"

#include "base/type.h"

namespace QEL::Stavik::DynamicAI {

void AIAttributeCurve::Describe(base::Type<AIAttributeCurve>& type)
{
    type.Field("Curve", &AIAttributeCurve::Curve);
}

void AIAttribute::Describe(base::Type<AIAttribute>& type)
{
    type.Field("ID", &AIAttribute::ID).Field("Curve", &AIAttribute::Curve);
}

}  // namespace QEL::Stavik::DynamicAI

#pragma once

#include "battle/flow/ai/ai_task_result_base.h"

namespace QEL::Stavik::DynamicAI {

/// One kind of decision: it lists the candidates and has them weighed. It is used on its template.
class AITaskBase : public Component {
public:
    virtual Ptr<AITaskResultBase> Run(const Ptr<AIInterestBase>& source) const = 0;
    virtual AIInterests GetInterests(const Ptr<AIInterestBase>& source) const = 0;
};

}  // namespace QEL::Stavik::DynamicAI

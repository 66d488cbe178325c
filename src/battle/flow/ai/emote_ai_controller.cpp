#include "battle/flow/ai/emote_ai_controller.h"

#include "base/not_built.h"

void EmoteAIController::Init()
{
    NOT_BUILT();
}

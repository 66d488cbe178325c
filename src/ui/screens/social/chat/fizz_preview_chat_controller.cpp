#include "ui/screens/social/chat/fizz_preview_chat_controller.h"

#include "base/not_built.h"
#include "base/type.h"

namespace UI {

REGISTER_TYPE(FizzPreviewChatController);

void FizzPreviewChatController::Init(const std::string&)
{
    NOT_BUILT();
}

}  // namespace UI

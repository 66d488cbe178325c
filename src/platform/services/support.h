#pragma once

#include "base/json.h"

/// Customer support inside the app. On the desktop its screens are the web pages under the setting "support".
namespace platform::Support {

void Install();
bool IsAvailable();
void SetUserIdentifier(std::string_view id);
void ShowFAQs(const base::Json& configuration);
void ShowConversation(const base::Json& configuration);

}  // namespace platform::Support

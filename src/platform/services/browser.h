#pragma once

#include <string>

namespace platform {

void OpenInBrowser(const std::string& url);

}  // namespace platform

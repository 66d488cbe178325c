#pragma once

#include <string>
#include <string_view>

/// Short for `LocalizationManager::Instance()->Localize(input)`. Without the manager, the input comes back as it is.
std::string Localize(std::string_view input);

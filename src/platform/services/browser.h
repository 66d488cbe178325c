#pragma once

#include <string>

namespace platform {

/// Opens a web page. Addresses also come from the server, so any but "http" and "https" is refused.
void OpenInBrowser(const std::string& url);

/// Until this is called, as in tests, a page is only recorded.
void UseSystemBrowser();

}  // namespace platform

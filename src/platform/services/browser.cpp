/*
 * Checks an address, records it, and passes it to the system's browser only once
 * `UseSystemBrowser` has set a flag that then holds for the rest of the run.
 */
#include "platform/services/browser.h"

#include "base/log.h"
#include "base/text.h"
#include "platform/services/stand_in.h"

#include <SDL.h>

namespace platform {
namespace {

bool usesSystemBrowser = false;

bool IsWebAddress(const std::string& url)
{
    const std::string lower = base::ToLower(url);
    return lower.starts_with("https://") || lower.starts_with("http://");
}

}  // namespace

void OpenInBrowser(const std::string& url)
{
    // A refused address is logged but not recorded.
    if (!IsWebAddress(url))
        return base::LogWarning("Not opening \"{}\", which is no web address", url);
    StandIn::Record("Browser.Open", url);
    // SDL passes the address as one argument, and uses no shell.
    if (usesSystemBrowser && SDL_OpenURL(url.c_str()) != 0)
        base::LogWarning("Could not open {}: {}", url, SDL_GetError());
}

void UseSystemBrowser()
{
    usesSystemBrowser = true;
}

}  // namespace platform

/*
 * Records support requests and opens web pages for the two screens; availability is a flag in the
 * shared session, so StandIn::Reset clears it too.
 */
#include "platform/services/support.h"

#include "platform/services/browser.h"
#include "platform/services/stand_in.h"
#include "platform/storage/settings.h"

namespace platform::Support {

void Install()
{
    StandIn::Record("Support.Install");
    StandIn::State().SupportInstalled = true;
}

bool IsAvailable()
{
    return StandIn::State().SupportInstalled;
}

void SetUserIdentifier(std::string_view id)
{
    StandIn::Record("Support.SetUserIdentifier", id);
}

void ShowFAQs(const base::Json& configuration)
{
    // Recorded first, so the call is in the log even if the page setting is missing and GetString
    // throws.
    StandIn::Record("Support.ShowFAQs", configuration);
    OpenInBrowser(Settings::GetString("support.faq_page"));
}

void ShowConversation(const base::Json& configuration)
{
    StandIn::Record("Support.ShowConversation", configuration);
    OpenInBrowser(Settings::GetString("support.contact_page"));
}

}  // namespace platform::Support

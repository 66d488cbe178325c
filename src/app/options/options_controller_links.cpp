/*
 * Opens what the options window links to: web pages in the browser, the age notice as a popup, and
 * help in the support screens. Addresses are looked up through Links on every call. The terms,
 * privacy and forum pages pass a built-in address as fallback, while the Facebook and wiki links
 * open nothing when the lookup comes back empty.
 */
#include "app/links.h"
#include "app/options/options_controller.h"
#include "app/options/support_details.h"
#include "client/data/constants/analytics_constants.h"
#include "client/data/constants/data_constants.h"
#include "client/data/constants/template_paths.h"
#include "platform/services/browser.h"
#include "platform/services/product_analytics.h"
#include "platform/services/support.h"

namespace UI {
namespace {

namespace CM = ConstantsManager::CM;
namespace Keys = ConstantsManager::DataConstants;
using platform::OpenInBrowser;

void OpenIfKnown(std::string_view constant)
{
    if (const std::string address = Links::ConstantOr(constant, ""); !address.empty())
        OpenInBrowser(address);
}

}  // namespace

void OptionsController::OpenTOS()
{
    // The text is asked for last with this address as its fallback, so a text wins over the
    // constant, and the constant over the built-in page.
    const std::string usual = Links::ConstantOr(Keys::URL_TERMS_OF_SERVICE, Links::BuiltIn("terms"));
    OpenInBrowser(Links::TextOr("ID_URL_TERMS_OF_SERVICE", usual));
}

void OptionsController::OpenPrivatePolicy()
{
    const std::string usual = Links::ConstantOr(Keys::URL_PRIVACY_POLICY, Links::BuiltIn("privacy"));
    OpenInBrowser(Links::TextOr("ID_URL_PRIVACY_POLICY", usual));
}

void OptionsController::OpenForums()
{
    OpenInBrowser(Links::ConstantOr(Keys::URL_FORUMS, Links::BuiltIn("community")));
}

void OptionsController::OnClickFacebook()
{
    // The event below is logged even when no address was found and nothing opened.
    OpenIfKnown(Keys::LINK_SOCIAL_FACEBOOK);
    platform::ProductAnalytics::LogEvent(CM::FIRE_BASE_APP_FACEBOOK_EVENT);
}

void OptionsController::OnClickWiki()
{
    OpenIfKnown(Keys::LINK_SOCIAL_WIKI);
}

void OptionsController::OnOpenGooglePlay()
{
    OpenInBrowser(Links::StorePage());
}

void OptionsController::OpenAgeInfo()
{
    WindowsManager::Instance()->OpenWindow(CM::KOREA_AGE_INFO_TEMPLATE, UILayer::POPUP);
}

void OptionsController::OpenFAQ()
{
    // Tested first because building the configuration reads the current user and their purchases.
    if (platform::Support::IsAvailable())
        platform::Support::ShowFAQs(SupportConfiguration());
}

void OptionsController::OpenContact()
{
    if (platform::Support::IsAvailable())
        platform::Support::ShowConversation(SupportConfiguration());
}

}  // namespace UI

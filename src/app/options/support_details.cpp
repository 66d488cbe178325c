/*
 * Gathers what support staff need to identify a player and a build. SupportConfiguration reads the
 * current user, their statistics and the first store product, and nests them as metadata among the
 * settings of the support screens. VersionLine works from its two arguments and the build number
 * alone, so it needs no user.
 */
#include "app/options/support_details.h"

#include "base/format.h"
#include "base/text.h"
#include "client/client_manager.h"
#include "client/culture_info.h"
#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/store/product.h"
#include "core/build_info.h"
#include "progression/products_manager.h"

namespace {

/// The first whose mark is in the address names the server.
constexpr std::pair<std::string_view, std::string_view> ServerTags[] = {{"staging", "STG"}, {"dev-05", "DEV5"},
    {"dev-04", "DEV4"}, {"dev-03", "DEV3"}, {"dev-02", "DEV2"}, {"dev-01", "DEV1"}, {"blue", "BL"}, {"green", "GR"}};
// The digits are taken from the end of the hash, not from its start.
constexpr size_t HashDigitsShown = 7;

// The order of the table decides when several marks match: an address with both "staging" and
// "blue" in it gives STG. An address with no mark gives an empty tag, and the version line then
// starts straight with the build number.
std::string_view ServerTag(std::string_view address)
{
    for (const auto& [mark, tag] : ServerTags) {
        if (base::Contains(address, mark))
            return tag;
    }
    return "";
}

std::string DateText(int seconds)
{
    return ClientManager::CurrentCulture()->Format(base::DateTime::FromUnixSeconds(seconds), "G");
}

std::string StoreCurrency()
{
    const List<Ptr<Product>>& products = ProductsManager::Instance()->Products();
    // The first product's currency stands for the whole store. The list is tested for emptiness
    // before front() is called, and a product without store information also gives an empty text.
    return products.IsEmpty() || !products.front()->ProductInfo ? "" : products.front()->ProductInfo->currency;
}

}  // namespace

base::Json SupportConfiguration()
{
    // Both objects are read without a null test, so the player's data must be loaded before this
    // is called.
    const Ptr<User> user = ClientManager::Instance()->User();
    const Ptr<UserStat> stat = ClientManager::Instance()->UserStat();
    const base::Json metadata = base::Json::Object({
        {"User Id", user->Id},
        {"User Name", user->Nickname},
        {"Install Date", DateText(user->CreatedAt)},
        {"Premium Currency", int{stat->PremiumCurrency}},
        {"IAP Currency", Format("{0} ({1})", stat->IAPCurrency, StoreCurrency())},
        {"Last purchase date", DateText(stat->LastIAP)},
    });
    return base::Json::Object({
        {"enableContactUs", "after_viewing_faqs"},
        {"showSearchOnNewConversation", "yes"},
        {"showConversationResolutionQuestion", "no"},
        {"enableInAppNotification", "yes"},
        {"enableDefaultFallbackLanguage", "no"},
        {"hs-custom-metadata", metadata},
    });
}

std::string VersionLine(std::string_view serverAddress, std::string_view gamedataHash)
{
    // Taking the smaller of the two lengths keeps the start from wrapping below zero. A hash of 11
    // characters starts at 11 - 7 = 4 and yields its last 7; one of 3 characters starts at 0 and
    // is shown whole.
    const std::string_view digits
        = gamedataHash.substr(gamedataHash.size() - std::min(gamedataHash.size(), HashDigitsShown));
    return Format("Version: {0}{1}.GD{2}", ServerTag(serverAddress), BuildInfo::CL, digits);
}

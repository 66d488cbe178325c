/*
 * Looks up web addresses in the settings, the game data or the language's texts, where the last
 * two lookups give back the caller's fallback if nothing is found.
 */
#include "app/links.h"

#include "client/data/localization/localize.h"
#include "client/data/tables/constant_data.h"
#include "platform/storage/settings.h"

namespace Links {

std::string BuiltIn(std::string_view page)
{
    // The page "help" would be read from "pages.help".
    return platform::Settings::GetString("pages." + std::string(page));
}

std::string StorePage()
{
    return platform::Settings::GetString("app.store_page");
}

std::string ConstantOr(std::string_view key, std::string fallback)
{
    const std::string address = Tables()->Constants->GetStringConstant(key);
    return address.empty() ? fallback : address;
}

std::string TextOr(std::string_view textId, std::string fallback)
{
    const std::string address = Localize(textId);
    // A result equal to the id counts as a missing text.
    return address == textId ? fallback : address;
}

}  // namespace Links

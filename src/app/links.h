#pragma once

#include <string>

/// The addresses of the game's web pages.
namespace Links {

/// One of those under the setting "pages".
std::string BuiltIn(std::string_view page);
std::string StorePage();
/// The constant of the game data, unless it is missing or empty.
std::string ConstantOr(std::string_view key, std::string fallback);
/// The language's own page, if its texts name one.
std::string TextOr(std::string_view textId, std::string fallback);

}  // namespace Links

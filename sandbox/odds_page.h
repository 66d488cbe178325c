#pragma once

#include "platform/net/http_message.h"
#include "sandbox/game_data.h"

/// The published odds of the gacha: a web page with a section for each pack, whose anchor is the product's id.
namespace sandbox::OddsPage {

/// Answers a path that ends in "/probability_loc_LANGUAGE.html", and gives nothing for any other.
std::optional<platform::HttpResponse> Serve(const GameData& data, std::string_view path);

}  // namespace sandbox::OddsPage

#pragma once

/// What the game data says about advertising.
namespace UI::FyberUtils {

bool IsOfferWallEnabled();

}  // namespace UI::FyberUtils

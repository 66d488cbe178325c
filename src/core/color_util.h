#pragma once

#include "engine/scene/color.h"

/// Colours as the six hexadecimal digits that rich text uses.
namespace QEL::Stavik::UI::ColorUtil {

/// "FF8000": upper case, without alpha and without '#'.
std::string ColorToHex(Color color);
/// The opaque colour of the first six characters. Throws when they are not three hexadecimal bytes.
Color HexToColor(std::string_view hex);

}  // namespace QEL::Stavik::UI::ColorUtil

namespace ColorUtil = QEL::Stavik::UI::ColorUtil;

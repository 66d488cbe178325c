/*
 * Binds the members of a text style to the field names under which the theme's entries set them.
 */
#include "engine/ui/text/text_style.h"

#include "base/type.h"

namespace engine {

void TextStyle::Describe(base::Type<TextStyle>& type)
{
    // Name has no field here: the theme sets it from the key of the entry.
    type.Field("Font", &TextStyle::Font)
        .Field("Size", &TextStyle::Size)
        .Field("LineHeight", &TextStyle::LineHeight)
        .Field("LetterSpacing", &TextStyle::LetterSpacing)
        .Field("Color", &TextStyle::Color)
        .Field("Foot", &TextStyle::Foot)
        .Field("Outline", &TextStyle::Outline)
        .Field("OutlineColor", &TextStyle::OutlineColor)
        .Field("Shadow", &TextStyle::Shadow)
        .Field("ShadowColor", &TextStyle::ShadowColor);
}

}  // namespace engine

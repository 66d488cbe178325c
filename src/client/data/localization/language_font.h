#pragma once

#include "base/describe.h"
#include "engine/ui/text/font.h"

/// The font of a language, as an asset in the "fonts" folder of the bundle "Localization/<code>_Bundle".
class LanguageFont : public base::Object {
public:
    static void Describe(base::Type<LanguageFont>& type);

    Ptr<engine::Font> Font() const { return New<engine::Font>(Files); }

    /// The typeface, then those that stand in for the characters it lacks.
    List<std::string> Files;
};

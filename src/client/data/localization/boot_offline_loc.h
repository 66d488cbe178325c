#pragma once

#include "base/json.h"
#include "client/data/localization/text_table.h"
#include "engine/scene/component.h"

/// The texts of one language that are needed before the server's arrive. Its object is named "offline_loc_" and the
/// language's code.
class BootOfflineLoc : public Component {
public:
    static void Describe(base::Type<BootOfflineLoc>& type);

    /// Those of `locData`, then those of each language. The first text of an id counts.
    TextTable Texts() const;

    /// `{"items": [{"id": ..., "description": ...}]}`
    base::Json locData;
    /// Folders of content/texts, which ship with the game.
    List<std::string> languages;
};

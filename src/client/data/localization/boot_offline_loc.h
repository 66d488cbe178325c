#pragma once

#include "base/json.h"
#include "client/data/localization/text_table.h"
#include "engine/scene/component.h"

/// The texts of one language that are needed before the server's arrive. Its object is named "offline_loc_" and the
/// language's code.
class BootOfflineLoc : public Component {
public:
    static void Describe(base::Type<BootOfflineLoc>& type);

    /// Those of `locData`, then those of each file. The first text of an id counts.
    TextTable Texts() const;

    base::Json locData;  ///< {"items": [{"id": ..., "description": ...}]}
    List<std::string> textFiles;  ///< Such as "en/errors": files of content/texts that ship with the game.
};

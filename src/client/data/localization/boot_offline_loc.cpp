/*
 * Merges two sources of offline texts into one table, the embedded `locData` first and the YAML
 * files of each listed folder after it. Since TryAdd keeps the first text of an id, that order
 * lets `locData` win over the files.
 */
#include "client/data/localization/boot_offline_loc.h"

#include "base/type.h"
#include "engine/assets/content_index.h"

using base::Json;

void BootOfflineLoc::Describe(base::Type<BootOfflineLoc>& type)
{
    type.Base<Component>().Field("locData", &BootOfflineLoc::locData).Field("languages", &BootOfflineLoc::languages);
}

TextTable BootOfflineLoc::Texts() const
{
    TextTable texts;
    for (const Json& item : locData["items"].Items()) {
        // An item without a string id is skipped, as it could not be looked up.
        if (item["id"].IsString())
            texts.TryAdd(item["id"].AsString(), item["description"].TextOr(""));
    }
    for (const std::string& language : languages) {
        for (const engine::ContentFile* file : engine::ContentIndex::Files("texts/" + language + "/", ".yaml")) {
            for (const auto& [id, text] : file->Yaml().Members())
                texts.TryAdd(id, text.TextOr(""));
        }
    }
    return texts;
}

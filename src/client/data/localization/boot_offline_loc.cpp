#include "client/data/localization/boot_offline_loc.h"

#include "base/type.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

using base::Json;

void BootOfflineLoc::Describe(base::Type<BootOfflineLoc>& type)
{
    type.Base<Component>().Field("locData", &BootOfflineLoc::locData).Field("textFiles", &BootOfflineLoc::textFiles);
}

TextTable BootOfflineLoc::Texts() const
{
    TextTable texts;
    for (const Json& item : locData["items"].Items()) {
        if (item["id"].IsString())
            texts.TryAdd(item["id"].AsString(), item["description"].TextOr(""));
    }
    for (const std::string& name : textFiles) {
        const auto path = platform::Folders::Content() / "texts" / (name + ".yaml");
        const Json file = Json::ParseYaml(platform::ReadFile(path), path.string());
        for (const auto& [id, text] : file.Members())
            texts.TryAdd(id, text.TextOr(""));
    }
    return texts;
}

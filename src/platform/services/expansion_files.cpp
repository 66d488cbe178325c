/*
 * Imitates the download of the main expansion file: `Fetch` leaves an empty file at
 * `MainFilePath`, which is enough for `FindMainFile`, as that checks only existence.
 */
#include "platform/services/expansion_files.h"

#include "base/format.h"
#include "platform/services/stand_in.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/settings.h"

namespace platform::ExpansionFiles {

std::optional<std::filesystem::path> Folder()
{
    if (!Settings::Get("device.has_external_storage").BoolOr(true))
        return std::nullopt;
    return Folders::Data() / "obb";
}

// Version code 12 and package "a.b" give "main.12.a.b.obb" in the folder.
std::filesystem::path MainFilePath(const std::filesystem::path& folder)
{
    return Format("{0}/main.{1}.{2}.obb", folder.string(), Settings::GetString("app.version_code"),
        Settings::GetString("app.package"));
}

std::optional<std::filesystem::path> FindMainFile(const std::filesystem::path& folder)
{
    const std::filesystem::path file = MainFilePath(folder);
    return std::filesystem::exists(file) ? std::optional(file) : std::nullopt;
}

void Fetch()
{
    StandIn::Record("ExpansionFiles.Fetch");
    StandIn::Answer(
        [] {
            // The folder is asked for when the download ends, so nothing is written if storage is
            // unavailable by then. The delay was read at the start.
            if (const auto folder = Folder())
                WriteFile(MainFilePath(*folder), "");
        },
        Settings::Get("device.expansion_download_seconds").DoubleOr(0));
}

}  // namespace platform::ExpansionFiles

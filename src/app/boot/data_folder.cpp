/*
 * Keeps the downloaded data files in step with a manifest. Each stored file has a record beside
 * it, made from its manifest entry, and Reconcile uses the records to find what still has to be
 * fetched. For each such entry MakeRoomFor comes first and Store second. The record is deleted
 * first and written last, so an interrupted download leaves a file without one, which the next
 * Reconcile lists again.
 */
#include "app/boot/data_folder.h"

#include "base/json_binding.h"
#include "base/text.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/gzip.h"

namespace DataFolder {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PackedEnding = ".gz";

fs::path TempBuffer()
{
    return Path() / "tempBuffer";
}

fs::path FileOf(std::string_view id)
{
    // The file is stored unpacked, so "Bundles/a.gz" is kept as "Bundles/a".
    return Path() / (id.ends_with(PackedEnding) ? id.substr(0, id.size() - PackedEnding.size()) : id);
}

fs::path RecordOf(fs::path file)
{
    return file.replace_extension() += "_version.json";
}

void Delete(const fs::path& file)
{
    // A file that is already gone is no error here.
    std::error_code ignored;
    fs::remove(file, ignored);
}

/// Bundles are packed on the server, so their ids have an ending that their files lack.
std::optional<Entry> GetManifestAsset(const ManifestInfo& manifest, std::string id)
{
    if (base::Contains(id, "Bundles"))
        id += PackedEnding;
    const auto found = std::ranges::find(manifest.assetList, id, &Entry::assetName);
    return found == manifest.assetList.end() ? std::nullopt : std::optional(*found);
}

bool IsCurrent(const fs::path& file, const Entry& wanted)
{
    // The checksum is the recorded one, not one worked out from the file; the size is that of the
    // file on disk, which reveals a truncated file. Without a record the file counts as outdated.
    const auto record = base::Json::TryParse(platform::TryReadFile(RecordOf(file)).value_or(""));
    return record && (*record)["asset_crc"] == wanted.assetCRC && (*record)["asset_size"] == fs::file_size(file);
}

}  // namespace

fs::path Path()
{
    return platform::Folders::Data() / "GameData";
}

bool IsSafeId(std::string_view id)
{
    // Taking `unsigned char` keeps the bytes of non-ASCII letters from being negative and so
    // passing for control characters.
    const bool hasControlCharacter = std::ranges::any_of(id, [](unsigned char c) { return c < ' ' || c == 0x7F; });
    // The name is checked again after unpacking, since "...gz" is an ordinary name until its
    // ending is cut off and ".." remains.
    return !hasControlCharacter && platform::PathInside(Path(), id) && FileOf(id).filename() != "..";
}

List<Entry> Reconcile(const ManifestInfo& manifest)
{
    platform::MakePrivateFolder(Path());
    List<Entry> wanted = manifest.assetList;
    for (const fs::path& file : platform::ListFiles(Path())) {
        // Forward slashes on every platform, to match the ids in the manifest.
        const std::string id = file.lexically_relative(Path()).generic_string();
        if (base::Contains(id, "_version"))
            continue;
        const std::optional<Entry> entry = GetManifestAsset(manifest, id);
        if (!entry) {
            Delete(file);
            Delete(RecordOf(file));
        } else if (IsCurrent(file, *entry)) {
            wanted.RemoveAll([&](const Entry& each) { return each.assetName == entry->assetName; });
        }
    }
    return wanted;
}

bool MakeRoomFor(const Entry& entry)
{
    const fs::path file = FileOf(entry.assetName);
    Delete(RecordOf(file));
    std::error_code failure;
    fs::create_directories(file.parent_path(), failure);
    return !failure;
}

void Store(const Entry& entry, std::string_view bytes)
{
    const fs::path file = FileOf(entry.assetName);
    // Empty content has no gzip header to read, so it is written as it is.
    if (entry.assetName.ends_with(PackedEnding) && !bytes.empty())
        platform::WriteFile(TempBuffer(), platform::Gunzip(bytes));
    else
        platform::WriteFile(TempBuffer(), bytes);
    // The rename puts the complete file in place, so a half-written one never bears the final
    // name. All entries share one buffer, so calls must not overlap.
    fs::rename(TempBuffer(), file);
    platform::WriteFile(RecordOf(file), base::ToJson(entry).Write());
}

void DeleteTempBuffer()
{
    Delete(TempBuffer());
}

}  // namespace DataFolder

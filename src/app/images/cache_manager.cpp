/*
 * Keeps pictures in a folder of the device's cache and reads them back by file name. `OnCreated`
 * decides whether the folder can be used and purges one that is already there. Loading and saving
 * both ask `PathOf`, which gives no path while the cache is off, so they then do nothing. Saving
 * does not purge, so a run can hold more than `cacheSize` files.
 */
#include "app/images/cache_manager.h"

#include "base/log.h"
#include "engine/render/texture.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

#include <ranges>

namespace fs = std::filesystem;

void CacheManager::OnCreated()
{
    directoryPath = platform::Folders::Cache() / "CachedImages";
    std::error_code failure;
    // An existing folder leaves `cacheEnabled` at its initial true.
    if (fs::is_directory(directoryPath, failure))
        return PurgeCache();
    // True only when the folder was really made. It makes one level, so the cache folder above it
    // must exist.
    cacheEnabled = fs::create_directory(directoryPath, failure);
    if (!cacheEnabled)
        base::LogWarning("CacheManager: Unable to access CachedImages folder, cache disabled");
}

void CacheManager::PurgeCache() const
{
    std::error_code ignored;
    std::vector<fs::path> files = platform::ListFiles(directoryPath);
    // Sorts by the time of writing, newest first, so loading a picture does not make it count as
    // newer. A time that cannot be read comes back as the earliest possible, which puts that file
    // among the first to go.
    std::ranges::stable_sort(
        files, std::greater(), [&](const fs::path& file) { return fs::last_write_time(file, ignored); });
    // Skips the ten newest: of 12 files the two oldest are removed, and of ten or fewer none.
    for (const fs::path& file : files | std::views::drop(cacheSize)) {
        base::LogInfo("CacheManager: Purging: {}", file.filename().string());
        fs::remove(file, ignored);
    }
}

std::optional<fs::path> CacheManager::PathOf(const std::string& filename) const
{
    return cacheEnabled ? platform::PathInside(directoryPath, filename) : std::nullopt;
}

Ptr<engine::Texture> CacheManager::LoadTexture(const std::string& filename) const
{
    const auto file = PathOf(filename);
    // A plain miss ends here without a log entry, since it is the normal case for a new picture.
    if (std::error_code ignored; !file || !fs::exists(*file, ignored))
        return nullptr;
    base::LogInfo("CacheManager: LOADING TEXTURE FROM CACHE {}", filename);
    const Ptr<engine::Texture> texture = engine::Texture::Decode(platform::TryReadFile(*file).value_or(""));
    if (!texture)
        base::LogWarning("CacheManager: Could not load texture! {}", filename);
    return texture;
}

void CacheManager::SaveTextureToCache(const Ptr<engine::Texture>& tex, const std::string& filename) const
{
    const auto file = PathOf(filename);
    if (!file)
        return;
    base::LogInfo("CacheManager: Saving texture: {}", file->string());
    // A failed write is only logged: the caller has its texture already, and loses no more than
    // the saved copy.
    try {
        platform::WriteFile(*file, tex->EncodePng());
    } catch (const std::exception& error) {
        base::LogWarning("CacheManager: Unable to write texture to cache {}", error.what());
    }
}

void CacheManager::GetCachedTextures() const
{
    for (const fs::path& file : platform::ListFiles(directoryPath))
        base::LogInfo("File on device = {}", file.string());
}

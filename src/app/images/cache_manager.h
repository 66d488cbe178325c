#pragma once

#include "engine/scene/singleton.h"

#include <filesystem>

namespace engine {
class Texture;
}

/// Keeps downloaded pictures on the device, as PNG files whatever their names say. Each start drops all but the newest.
class CacheManager : public Singleton<CacheManager> {
public:
    static constexpr int cacheSize = 10;

    /// Empty when there is no such file, or it holds no picture.
    Ptr<engine::Texture> LoadTexture(const std::string& filename) const;
    void SaveTextureToCache(const Ptr<engine::Texture>& tex, const std::string& filename) const;
    void PurgeCache() const;
    /// Logs the files, for a developer.
    void GetCachedTextures() const;

protected:
    void OnCreated() override;

private:
    /// None while the cache is off, and for a name that would lead out of it.
    std::optional<std::filesystem::path> PathOf(const std::string& filename) const;

    std::filesystem::path directoryPath;
    bool cacheEnabled = true;
};

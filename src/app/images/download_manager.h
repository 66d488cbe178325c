#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
class Texture;
}

/// Fetches the pictures that are not packed with the game, such as those of the store's events.
class DownloadManager : public Component {
public:
    using SpriteCallback = std::function<void(Ptr<engine::Sprite>)>;

    /// The one on the object "DownloadManager", which is made when missing. A change of scene destroys it, and then
    /// the downloads that it was waiting for never call back.
    static Ref<DownloadManager> Instance();
    /// Where the ids lead that are no `fullPath`.
    static std::string ZANTH_URL();

    /// A cached picture arrives inside this call. The sprite is empty when there is no picture to be had.
    void DownloadTextureToSprite(const std::string& imageId, SpriteCallback onSpriteDownloaded, bool fullPath = false);
    /// Passes the cache by, and leaves the image alone when it fails.
    void DownloadTextureToImage(const std::string& imageId, const Ref<engine::Image>& image, bool fullPath = false);

private:
    Routine TextureToImageRoutine(std::string imageId, bool fullPath, std::function<void(Ptr<engine::Texture>)> done);
};

/*
 * Downloads pictures and hands them over as a sprite or puts them into an image. Both ways run
 * `TextureToImageRoutine`, which ends by calling `done` with the texture, or with null after a
 * failure. Only the sprite way looks in the cache first and saves what it has downloaded.
 */
#include "app/images/download_manager.h"

#include "app/images/cache_manager.h"
#include "base/log.h"
#include "base/text.h"
#include "core/download.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "platform/storage/settings.h"

using engine::Sprite;
using engine::Texture;

Ref<DownloadManager> DownloadManager::Instance()
{
    constexpr auto ObjectName = "DownloadManager";
    const Ref<SceneObject> found = SceneObject::Find(ObjectName);
    // An object of that name without the component is given one.
    return (found ? found : SceneObject::Create(ObjectName))->GetOrAddComponent<DownloadManager>();
}

std::string DownloadManager::ZANTH_URL()
{
    return platform::Settings::GetString("images.server") + "/qel-gamedata/news/";
}

void DownloadManager::DownloadTextureToSprite(
    const std::string& imageId, SpriteCallback onSpriteDownloaded, bool fullPath)
{
    // Shared by the cached and the downloaded case, so both reach the caller in the same form.
    // Without a callback, a download still fills the cache.
    const auto deliver = [onSpriteDownloaded = std::move(onSpriteDownloaded)](const Ptr<Texture>& texture) {
        if (onSpriteDownloaded)
            onSpriteDownloaded(texture ? New<Sprite>(texture) : nullptr);
    };
    const Ref<CacheManager> cache = CacheManager::Instance();
    // Keeps what follows the last slash: "shop/a.png" becomes "a.png". Without a slash, `rfind`
    // gives `npos`, and adding 1 wraps it to 0, which keeps the whole id.
    const std::string filename = imageId.substr(imageId.rfind('/') + 1);
    // Without a cache manager the picture is simply downloaded.
    if (const Ptr<Texture> cached = cache ? cache->LoadTexture(filename) : nullptr)
        return deliver(cached);

    base::LogInfo("DownloadManager: Downloading texture: {}", imageId);
    // Captures by value, because the lambda runs after this method has returned and its locals are
    // gone.
    StartRoutine(TextureToImageRoutine(imageId, fullPath, [=](Ptr<Texture> texture) {
        if (texture && cache)
            cache->SaveTextureToCache(texture, filename);
        deliver(texture);
    }));
}

void DownloadManager::DownloadTextureToImage(const std::string& imageId, const Ref<engine::Image>& image, bool fullPath)
{
    StartRoutine(TextureToImageRoutine(imageId, fullPath, [image](Ptr<Texture> texture) {
        // The reference is tested when the picture arrives, not when the download starts.
        if (texture && image)
            image->SetTexture(texture);
    }));
}

// Takes its arguments by value, since the routine goes on after the caller's own strings may be
// gone.
Routine DownloadManager::TextureToImageRoutine(
    std::string imageId, bool fullPath, std::function<void(Ptr<Texture>)> done)
{
    const std::string url = fullPath ? imageId : ZANTH_URL() + imageId;
    const Download picture({.Url = base::Replace(url, " ", "%20")}, {.FollowRedirects = true});
    co_await Until([&] { return picture.IsDone(); });

    const Ptr<Texture> texture = picture.Succeeded() ? Texture::Decode(picture.Response.Body) : nullptr;
    if (!picture.Succeeded())
        base::LogWarning("Error in www for image: {}, {}", picture.Failure(), imageId);
    else if (!texture)
        base::LogWarning("Texture is null: {}", imageId);
    // Called after a failure too, or the caller of `DownloadTextureToSprite` would wait in vain.
    done(texture);
}

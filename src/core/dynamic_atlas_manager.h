#pragma once

#include "base/ordered_map.h"
#include "engine/ui/image.h"

/// Packs the textures of a group of images into one, and gives the images sprites cut from it. A cycle is `Init`,
/// adding and harvesting, `CreateAtlas`, replacing, `Sleep`. Vector art has no texture of its own, being drawn from the
/// canvas's atlas already, and is left as it is.
class DynamicAtlasManager {
public:
    using Images = List<Ref<engine::Image>>;

    /// Starts a cycle. The saved originals stay.
    void Init(std::string name, int maxSize);
    /// Files it under its own name unless another is given. The first texture of a name wins.
    void AddTexture(const Ptr<engine::Texture>& tex, std::string originalTextureName = {});
    /// Without `saveOriginals`, the next cycle cannot pack these images again and leaves them blank.
    void HarvestImagesFromObject(const Ref<SceneObject>& go, bool saveOriginals);
    void HarvestImages(const Images& imageComponents, bool saveOriginals);
    void CreateAtlas();

    Ptr<engine::Sprite> GetSpriteFromIndex(int index) const;
    /// Empty for a name that was not collected.
    Ptr<engine::Sprite> GetSpriteFromTextureName(std::string_view name) const;
    void ReplaceImageSpritesInObject(const Ref<SceneObject>& go) const;
    void ReplaceImageSprites(const Images& imageComponents) const;

    /// Drops the cycle's tables. The sprites that were handed out stay valid.
    void Sleep();
    void Clear() { *this = {}; }

    int atlasSize = 0;
    std::string atlasTextureName = "Uninitialized";

private:
    bool IsCutFromAtlas(const engine::Sprite& sprite) const;
    void Harvest(const Ref<engine::Image>& image, bool saveOriginals);
    void ReplaceImageSpriteWithAtlasLookup(const Ref<engine::Image>& img) const;

    OrderedMap<std::string, Ptr<engine::Texture>> originalTextures;
    Ptr<engine::Texture> atlasTexture;
    /// In fractions of the atlas, in the order of `spriteTextures`.
    std::vector<engine::Rect> spriteRects;
    std::vector<Ptr<engine::Texture>> spriteTextures;
    OrderedMap<std::string, int> spriteTextureIndices;
};

#include "core/dynamic_atlas_manager.h"

#include "engine/render/texture.h"

using engine::Image;
using engine::Sprite;
using engine::Texture;

namespace {

constexpr int Spacing = 2;
constexpr int SizeBeforePacking = 32;

/// Sliced and partly filled images keep their sprites.
bool ShowsPlainTexture(const Image& image)
{
    const Ptr<Sprite>& sprite = image.GetSprite();
    return sprite && sprite->GetTexture() && !sprite->IsSliced() && image.FillAmount() == 1;
}

bool IsPartOfSheet(const Sprite& sprite)
{
    return sprite.FullSize() != Vec2(sprite.GetTexture()->Size());
}

}  // namespace

void DynamicAtlasManager::Init(std::string name, int maxSize)
{
    Sleep();
    atlasTexture = nullptr;
    atlasTextureName = std::move(name);
    atlasSize = maxSize;
}

void DynamicAtlasManager::AddTexture(const Ptr<Texture>& tex, std::string originalTextureName)
{
    if (!tex)
        return;
    const std::string name = originalTextureName.empty() ? tex->Name : std::move(originalTextureName);
    if (spriteTextureIndices.TryAdd(name, static_cast<int>(spriteTextures.size())))
        spriteTextures.push_back(tex);
}

void DynamicAtlasManager::HarvestImagesFromObject(const Ref<SceneObject>& go, bool saveOriginals)
{
    HarvestImages(go->GetComponentsInChildren<Image>(IncludeInactive), saveOriginals);
}

void DynamicAtlasManager::HarvestImages(const Images& imageComponents, bool saveOriginals)
{
    for (const Ref<Image>& image : imageComponents) {
        if (ShowsPlainTexture(*image))
            Harvest(image, saveOriginals);
    }
}

void DynamicAtlasManager::Harvest(const Ref<Image>& image, bool saveOriginals)
{
    const Ptr<Sprite> sprite = image->GetSprite();
    if (IsCutFromAtlas(*sprite)) {
        if (const Ptr<Texture>* original = originalTextures.Find(sprite->Name))
            AddTexture(*original, sprite->Name);
        else
            image->SetSprite(nullptr);
        return;
    }

    const Ptr<Texture>& texture = sprite->GetTexture();
    if (IsPartOfSheet(*sprite) || spriteTextureIndices.Contains(texture->Name))
        return;
    AddTexture(texture);
    if (saveOriginals)
        originalTextures.TryAdd(texture->Name, texture);
}

bool DynamicAtlasManager::IsCutFromAtlas(const Sprite& sprite) const
{
    return sprite.GetTexture()->Name == atlasTextureName;
}

void DynamicAtlasManager::CreateAtlas()
{
    atlasTexture = New<Texture>(SizeBeforePacking, SizeBeforePacking);
    spriteRects = atlasTexture->Pack(spriteTextures, Spacing, atlasSize);
    atlasTexture->Name = atlasTextureName;
}

Ptr<Sprite> DynamicAtlasManager::GetSpriteFromIndex(int index) const
{
    const engine::Rect& share = spriteRects.at(index);
    const Vec2 pixels(atlasTexture->Size());
    return New<Sprite>(atlasTexture, engine::Rect::FromCorners(share.Min() * pixels, share.Max() * pixels));
}

Ptr<Sprite> DynamicAtlasManager::GetSpriteFromTextureName(std::string_view name) const
{
    const int* index = spriteTextureIndices.Find(name);
    return index ? GetSpriteFromIndex(*index) : nullptr;
}

void DynamicAtlasManager::ReplaceImageSpritesInObject(const Ref<SceneObject>& go) const
{
    ReplaceImageSprites(go->GetComponentsInChildren<Image>(IncludeInactive));
}

void DynamicAtlasManager::ReplaceImageSprites(const Images& imageComponents) const
{
    for (const Ref<Image>& image : imageComponents) {
        if (ShowsPlainTexture(*image))
            ReplaceImageSpriteWithAtlasLookup(image);
    }
}

void DynamicAtlasManager::ReplaceImageSpriteWithAtlasLookup(const Ref<Image>& img) const
{
    const Sprite& shown = *img->GetSprite();
    const std::string source = IsCutFromAtlas(shown) ? shown.Name : shown.GetTexture()->Name;
    if (const Ptr<Sprite> cut = GetSpriteFromTextureName(source)) {
        cut->Name = source;  // That is how the next cycle finds the original again.
        img->SetSprite(cut);
    }
}

void DynamicAtlasManager::Sleep()
{
    spriteTextures.clear();
    spriteTextureIndices.Clear();
    spriteRects.clear();
}

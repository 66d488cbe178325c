/*
 * Packs small image hierarchies into an atlas and checks which images end up on the shared texture
 * and which keep their own sprites. The fixture makes named square textures, shows them under one
 * root and runs a whole pack in one call; the tests then compare the sprites that the images hold.
 * The last test skips the hierarchy and hands its textures straight to the manager.
 */
#include "core/dynamic_atlas_manager.h"

#include "engine/render/texture.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Image;
using engine::Sprite;
using engine::Texture;

class DynamicAtlasTest : public EngineTest {
protected:
    static Ptr<Texture> Picture(std::string name, int side)
    {
        const auto texture = New<Texture>(side, side);
        texture->Name = std::move(name);
        return texture;
    }

    Ref<Image> Show(const Ptr<Sprite>& sprite) const
    {
        const Ref<Image> image = Spawn<Image>("Image", Root);
        image->SetSprite(sprite);
        return image;
    }

    // Harvesting has to precede packing, and replacing has to follow it, because an image can only
    // be given a sprite that the finished atlas holds.
    void Cycle(bool saveOriginals)
    {
        Atlas.Init("Atlas", 256);
        Atlas.HarvestImagesFromObject(Root, saveOriginals);
        Atlas.CreateAtlas();
        Atlas.ReplaceImageSpritesInObject(Root);
        Atlas.Sleep();
    }

    Ref<SceneObject> Root = SceneObject::Create();
    DynamicAtlasManager Atlas;
};

TEST_F(DynamicAtlasTest, PlainImagesShareOneTextureCycleAfterCycleAndOthersKeepTheirSprites)
{
    const auto owl = New<Sprite>(Picture("owl", 16));
    const Ref<Image> first = Show(owl), second = Show(owl), hare = Show(New<Sprite>(Picture("hare", 24)));
    // An inactive image has to be harvested and replaced too: hare is expected on the packed
    // texture below.
    hare->Object()->SetActive(false);
    const auto sliced = New<Sprite>(Picture("frame", 16));
    sliced->Slice.left = 4;
    const List<Ptr<Sprite>> others{
        sliced, New<Sprite>(Picture("sheet", 32), engine::Rect{0, 0, 8, 8}), Sprite::Named("star")};
    const auto otherImages = others.Map([this](const Ptr<Sprite>& sprite) { return Show(sprite); });

    // The second round starts from images that already show atlas sprites, so it depends on the
    // originals saved in the first.
    for (int cycle = 0; cycle < 2; ++cycle) {
        const Ptr<Texture> before = first->GetSprite()->GetTexture();
        Cycle(true);
        const Ptr<Texture> packed = first->GetSprite()->GetTexture();
        EXPECT_TRUE(packed != before && packed->Name == "Atlas");
        EXPECT_TRUE(second->GetSprite()->GetTexture() == packed && hare->GetSprite()->GetTexture() == packed);
        EXPECT_EQ(first->GetSprite()->RegionAt(1).Uv, second->GetSprite()->RegionAt(1).Uv);
        EXPECT_THAT(hare->GetSprite()->Size(), IsNear(Vec2(24)));
        for (int i = 0; i < others.Count(); ++i)
            EXPECT_TRUE(otherImages[i]->GetSprite() == others[i]);
    }
}

TEST_F(DynamicAtlasTest, AnImageWhoseOriginalWasNotSavedGoesBlank)
{
    const Ref<Image> owl = Show(New<Sprite>(Picture("owl", 16)));
    Cycle(false);
    // By now the image shows a sprite of the first atlas and no original is on record, so it ends
    // with none.
    Cycle(false);
    EXPECT_FALSE(owl->GetSprite());
}

TEST_F(DynamicAtlasTest, TheFirstTextureOfANameWins)
{
    Atlas.Init("Atlas", 256);
    Atlas.AddTexture(Picture("owl", 16));
    // The name passed here overrides the texture's own, so nothing is filed under hare, and the 16
    // pixel owl stays.
    Atlas.AddTexture(Picture("hare", 24), "owl");
    Atlas.CreateAtlas();
    EXPECT_THAT(Atlas.GetSpriteFromTextureName("owl")->Size(), IsNear(Vec2(16)));
    EXPECT_FALSE(Atlas.GetSpriteFromTextureName("hare"));
}

}  // namespace

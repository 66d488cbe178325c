/*
 * Builds one sprite out of several by reading each layer from JSON and painting them in order
 * whenever a size is asked for. The first layer fills the picture and sets its size and bleed; its
 * own scale and offset are not used. Later ones are fitted, centred, shifted and blended over it.
 */
#include "engine/ui/art/layered_sprite.h"

#include "base/json_binding.h"

namespace engine {
namespace {

using platform::Bitmap;
using platform::Pixel;

/// The share of the first layer that a later one takes unless it says otherwise.
constexpr float EmblemScale = 0.72f;

struct Layer {
    Ptr<Sprite> sprite;
    float scale = EmblemScale;
    Vec2 offset{0};
};

Layer ReadLayer(const base::Json& json)
{
    // Anything but an object is passed on whole, so a layer may itself be a list of layers.
    if (!json.IsObject())
        return {Sprite::FromJson(json)};
    return {Sprite::FromJson(json.At("sprite")), json["scale"].FloatOr(EmblemScale), base::FromJson<Vec2>(json["at"])};
}

Pixel Over(Pixel front, Pixel back)
{
    // The back counts only as far as the front lets it through. Front 200 at alpha 128 over an
    // opaque 100 gives (200 * 128 + 100 * 127) / 255 = 150.
    const int behind = back.A * (255 - front.A) / 255;
    const int alpha = front.A + behind;
    if (alpha == 0)
        return {};
    const auto mix = [&](int a, int b) { return static_cast<uint8_t>((a * front.A + b * behind) / alpha); };
    return {mix(front.R, back.R), mix(front.G, back.G), mix(front.B, back.B), static_cast<uint8_t>(alpha)};
}

void PaintOnto(Bitmap& picture, const Layer& layer)
{
    const Vec2 room = picture.Size();
    // The smaller ratio keeps the proportions: at scale 0.5, a 50 by 25 layer stays that size in a
    // 100 by 100 picture.
    const Vec2 ratio = room * layer.scale / layer.sprite->FullSize();
    const Vec2 size = glm::max(glm::round(layer.sprite->FullSize() * std::min(ratio.x, ratio.y)), Vec2(1));
    // The offset's y points up while rows run down, hence the minus sign.
    const glm::ivec2 corner = (room - size) / 2.0f + room * Vec2(layer.offset.x, -layer.offset.y);

    Bitmap placed(picture.Width(), picture.Height());
    placed.Paste(layer.sprite->Paint(size), corner.x, corner.y);
    std::transform(
        placed.Data(), placed.Data() + placed.Width() * placed.Height(), picture.Data(), picture.Data(), Over);
}

}  // namespace

Ptr<Sprite> MakeLayeredSprite(const base::Json& json)
{
    // The painter and the lines below take the front layer without asking.
    if (json.Size() == 0)
        json.Fail("A layered sprite needs a layer");
    std::vector<Layer> layers;
    std::ranges::transform(json.Items(), std::back_inserter(layers), ReadLayer);

    const Ptr<Sprite> ground = layers.front().sprite;
    const Ptr<Sprite> sprite = New<Sprite>(ground->FullSize(), [layers](glm::ivec2 size) {
        Bitmap picture = layers.front().sprite->Paint(size);
        for (size_t i = 1; i < layers.size(); ++i)
            PaintOnto(picture, layers[i]);
        return picture;
    });
    sprite->Name = layers.back().sprite->Name;
    sprite->Bleed = ground->Bleed;
    return sprite;
}

}  // namespace engine

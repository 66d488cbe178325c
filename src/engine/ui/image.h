#pragma once

#include "engine/ui/art/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Where a partly filled image begins. The round ones begin at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };
DESCRIBE_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

/// `Natural` stretches a sprite that is made for it (see `Sprite::Stretches`) and contains any other.
enum class ImageFit { Natural, Stretch, Contain, Cover };
DESCRIBE_ENUM(ImageFit, Natural, Stretch, Contain, Cover);

/// Shows a sprite. One that was never given any shows a plain rectangle; one whose sprite was taken away, nothing.
class Image final : public Graphic {
public:
    static void Describe(base::Type<Image>& type);

    const Ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(const Ptr<Sprite>& sprite);
    /// Shows a whole texture, such as a downloaded picture or a camera's target.
    void SetTexture(const Ptr<Texture>& texture);

    ImageFit Fit() const { return _fit; }
    void SetFit(ImageFit fit) { SetForDrawing(_fit, fit); }
    /// Scales the borders of a nine-slice sprite. They also shrink by themselves where they would not fit.
    float SliceScale() const { return _sliceScale; }
    void SetSliceScale(float scale) { SetForDrawing(_sliceScale, scale); }

    /// The share that shows, from 0 to 1. A nine-slice sprite grows shorter and keeps its ends; any other is cut.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { SetForDrawing(_fillAmount, Clamp01(amount)); }
    engine::FillFrom FillFrom() const { return _fillFrom; }
    void SetFillFrom(engine::FillFrom from) { SetForDrawing(_fillFrom, from); }

private:
    void Build(std::vector<Quad>& quads, float pixelsPerUnit) override;
    void BuildSliced(std::vector<Quad>& quads, float pixelsPerUnit) const;
    void BuildWhole(std::vector<Quad>& quads, const Rect& area, const TextureRegion& region) const;
    bool FillsRound() const { return _fillFrom >= engine::FillFrom::Clockwise && _fillAmount < 1; }
    Rect FilledPart(const Rect& area) const;
    Rect FittedArea() const;

    Ptr<Sprite> _sprite;
    bool _isPlain = true;
    ImageFit _fit = ImageFit::Natural;
    float _sliceScale = 1;
    float _fillAmount = 1;
    engine::FillFrom _fillFrom = engine::FillFrom::Left;
};

}  // namespace engine

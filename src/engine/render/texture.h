#pragma once

#include "base/ptr.h"
#include "engine/scene/color.h"
#include "engine/scene/geometry.h"
#include "platform/device/bitmap.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::gpu {
class Texture;
}

namespace engine {

enum class TextureWrap { Clamp, Repeat };
/// `Mipmapped` suits a picture that is drawn much smaller than it is.
enum class TextureFilter { Point, Bilinear, Mipmapped };

/// A picture that shaders can sample. They see (0, 0) at its bottom-left corner, and colours multiplied by alpha.
/// It reaches the graphics device when it is first drawn, so that it costs nothing without a window.
class Texture : public base::Object {
public:
    using Painter = std::function<platform::Bitmap()>;

    /// Transparent.
    Texture(int width, int height);
    explicit Texture(platform::Bitmap pixels);
    /// `paint` runs when the pixels are first needed, and must give the size stated here.
    Texture(int width, int height, Painter paint);
    ~Texture() override;

    /// From a PNG or JPEG file's bytes; empty when they are neither.
    static Ptr<Texture> Decode(std::string_view bytes);
    /// `scale` is the number of pixels to a unit of the document. Empty when the text is no SVG.
    static Ptr<Texture> FromSvg(std::string svg, float scale = 1);
    static const Ptr<Texture>& White();

    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    glm::ivec2 Size() const { return _size; }

    const platform::Bitmap& Pixels() const;
    /// Also changes the size.
    void SetPixels(platform::Bitmap pixels);
    /// Replaces a part. As in a bitmap, (x, y) is the part's top-left corner, counted from the top.
    void Write(const platform::Bitmap& part, int x, int y);
    std::string EncodePng() const { return Pixels().EncodePng(); }

    /// Becomes an atlas of the sources, no longer than `maxSize` on a side, and tells where each went, in fractions of
    /// its size from the bottom-left corner. Sources that do not fit are all scaled down until they do.
    std::vector<Rect> Pack(const std::vector<Ptr<Texture>>& sources, int spacing, int maxSize);

    /// Only with a window.
    void Bind(int unit);

    std::string Name;
    TextureWrap Wrap = TextureWrap::Clamp;
    TextureFilter Filter = TextureFilter::Bilinear;

protected:
    virtual platform::gpu::Texture& OnDevice();

private:
    void Replace(glm::ivec2 size, Painter paint);

    glm::ivec2 _size;
    mutable Painter _paint;
    mutable platform::Bitmap _pixels;
    std::unique_ptr<platform::gpu::Texture> _uploaded;
};

platform::Pixel ToPixel(Color color);

}  // namespace engine

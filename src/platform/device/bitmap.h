#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One pixel; its colour is not multiplied by its alpha.
struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. As in image files, row 0 is the top.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads a PNG or JPEG file's bytes.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// Draws an SVG document as large as fits into `size`.
    static std::optional<Bitmap> FromSvg(std::string_view svg, glm::ivec2 size);
    /// The size that an SVG document gives itself, found without drawing it.
    static std::optional<glm::vec2> SvgSize(std::string_view svg);

    std::string EncodePng() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    glm::ivec2 Size() const { return {_width, _height}; }
    bool IsEmpty() const { return _pixels.empty(); }

    /// Throws outside the picture.
    Pixel& At(int x, int y);
    Pixel At(int x, int y) const;
    Pixel* Data() { return _pixels.data(); }
    const Pixel* Data() const { return _pixels.data(); }

    /// Replaces the pixels under `source`, whose top-left corner goes to (x, y); what falls outside is dropped.
    void Paste(const Bitmap& source, int x, int y);
    Bitmap Resized(glm::ivec2 size) const;
    Bitmap UpsideDown() const&;
    /// Turns its own rows over, which copies no picture.
    Bitmap UpsideDown() &&;
    Bitmap Premultiplied() const;

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t IndexOf(int x, int y) const;

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace platform

/*
 * Holds pictures as tightly packed RGBA rows and leaves the codecs, scaling and alpha work to SDL
 * and SDL_image. Whatever the decoders return passes through one conversion, so a failed load and
 * an odd pixel format are dealt with in a single place. In the other direction, SDL gets surfaces
 * that borrow a bitmap's pixels, which therefore has to outlive them. Malformed input yields an
 * empty optional, while a bad pixel index or a failed encoding throws.
 */
#include "platform/device/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace platform {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int PixelBytes = sizeof(Pixel);

Surface Own(SDL_Surface* surface)
{
    return {surface, SDL_FreeSurface};
}

Stream Open(std::string_view bytes)
{
    // The stream reads the caller's memory in place, so `bytes` must outlive it.
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// A surface over the bitmap's own pixels.
Surface View(const Bitmap& bitmap)
{
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
        PixelBytes * 8, bitmap.Width() * PixelBytes, SDL_PIXELFORMAT_RGBA32));
}

std::optional<Bitmap> ToBitmap(const Surface& loaded)
{
    // A loader's null is passed on as null, so callers can hand over a failed load unchecked.
    const Surface surface = Own(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface)
        return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    // A surface may pad its rows, as its pitch tells, while the bitmap's rows are packed; one copy
    // of the whole block would shear the picture.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
        SDL_PIXELFORMAT_RGBA32, bitmap.Data(), surface->w * PixelBytes);
    return bitmap;
}

// Stands in for the stream's write function. The string travels in `data1`, and returning `count`
// reports that everything was written.
std::size_t AppendToString(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count)
{
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
}

/// The numbers in one attribute of a tag.
std::vector<float> AttributeNumbers(std::string_view tag, std::string_view name)
{
    // A match counts only after white space, so that `stroke-width=` is not taken for `width=`.
    // The tag starts with `<`, so a match is never at index 0.
    std::size_t start = tag.find(name);
    while (start != std::string_view::npos && !SDL_isspace(tag[start - 1]))
        start = tag.find(name, start + 1);
    if (start == std::string_view::npos || start + name.size() >= tag.size())
        return {};
    // The extra 1 skips the opening quote.
    const std::string_view rest = tag.substr(start + name.size() + 1);
    const std::string value(rest.substr(0, rest.find_first_of("\"'")));
    std::vector<float> numbers;
    for (const char* next = value.c_str();;) {
        // Spaces and commas separate numbers, and anything else ends the list: "0 0 24 24" gives
        // four numbers, and "120px" gives only 120.
        next += std::strspn(next, " ,");
        char* end = nullptr;
        const double number = SDL_strtod(next, &end);
        if (end == next)
            return numbers;
        numbers.push_back(static_cast<float>(number));
        next = end;
    }
}

}  // namespace

// Negative sizes become 0. The pixel count uses the members, not the parameters, which works
// because both are declared before `_pixels`.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(std::max(width, 0))
    , _height(std::max(height, 0))
    , _pixels(static_cast<std::size_t>(_width) * _height, fill)
{
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes)
{
    const Stream stream = Open(bytes);
    if (stream && IMG_isPNG(stream.get()))
        return ToBitmap(Own(IMG_LoadPNG_RW(stream.get())));
    if (stream && IMG_isJPG(stream.get()))
        return ToBitmap(Own(IMG_LoadJPG_RW(stream.get())));
    return std::nullopt;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view svg, glm::ivec2 size)
{
    // A document that states no size is turned away before any drawing.
    if (!SvgSize(svg))
        return std::nullopt;
    const std::optional<Bitmap> drawn = ToBitmap(Own(IMG_LoadSizedSVG_RW(Open(svg).get(), size.x, size.y)));
    // The drawing keeps its proportions, so it may come out smaller than asked: a 200 by 100
    // document in a 64 by 64 box gives 64 by 32. Pasting it at the top left leaves the other 32
    // rows transparent.
    if (!drawn || drawn->Size() == size)
        return drawn;
    Bitmap exact(size.x, size.y);
    exact.Paste(*drawn, 0, 0);
    return exact;
}

std::optional<glm::vec2> Bitmap::SvgSize(std::string_view svg)
{
    const std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
    const std::vector<float> width = AttributeNumbers(tag, "width=");
    const std::vector<float> height = AttributeNumbers(tag, "height=");
    // The tag's own width and height win over the view box, whose last two numbers are its width
    // and height.
    if (!width.empty() && !height.empty())
        return glm::vec2(width[0], height[0]);
    const std::vector<float> box = AttributeNumbers(tag, "viewBox=");
    if (box.size() == 4)
        return glm::vec2(box[2], box[3]);
    return std::nullopt;
}

std::string Bitmap::EncodePng() const
{
    std::string bytes;
    // The stream lives on the stack and can only write; the final 0 in the save call keeps
    // SDL_image from closing it.
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    if (IsEmpty() || IMG_SavePNG_RW(View(*this).get(), &stream, 0) != 0)
        throw std::runtime_error("The picture cannot be encoded as PNG");
    return bytes;
}

std::size_t Bitmap::IndexOf(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        throw std::out_of_range("The pixel lies outside the bitmap");
    return static_cast<std::size_t>(y) * _width + x;
}

Pixel& Bitmap::At(int x, int y)
{
    return _pixels[IndexOf(x, y)];
}

Pixel Bitmap::At(int x, int y) const
{
    return _pixels[IndexOf(x, y)];
}

void Bitmap::Paste(const Bitmap& source, int x, int y)
{
    // Clips the columns to both pictures. A source 4 wide pasted at x = -1 covers columns 0 to 2
    // here, read from its columns 1 to 3. Without the early return, a source wholly to one side
    // would make IndexOf throw.
    const int left = std::max(x, 0);
    const int right = std::min(x + source._width, _width);
    if (left >= right)
        return;
    for (int row = std::max(y, 0); row < std::min(y + source._height, _height); ++row)
        std::copy_n(source.Data() + source.IndexOf(left - x, row - y), right - left, Data() + IndexOf(left, row));
}

Bitmap Bitmap::Resized(glm::ivec2 size) const
{
    // Stretching blends only four neighbours, so a much smaller picture would skip most pixels and look ragged.
    if (size.x > 0 && size.y > 0 && _width / 2 > size.x && _height / 2 > size.y)
        return Resized((Size() + 1) / 2).Resized(size);

    Bitmap resized(size.x, size.y);
    if (!IsEmpty() && !resized.IsEmpty())
        SDL_SoftStretchLinear(View(*this).get(), nullptr, View(resized).get(), nullptr);
    return resized;
}

Bitmap Bitmap::UpsideDown() const&
{
    Bitmap flipped = *this;
    return std::move(flipped).UpsideDown();
}

Bitmap Bitmap::UpsideDown() &&
{
    const std::size_t rowBytes = static_cast<std::size_t>(_width) * PixelBytes;
    const auto kept = std::make_unique_for_overwrite<std::byte[]>(rowBytes);
    // Swaps rows from the outside in; with an odd height the middle row stays where it is.
    for (int top = 0, bottom = _height - 1; top < bottom; ++top, --bottom) {
        Pixel* upper = Data() + static_cast<std::size_t>(top) * _width;
        Pixel* lower = Data() + static_cast<std::size_t>(bottom) * _width;
        std::memcpy(kept.get(), upper, rowBytes);
        std::memcpy(upper, lower, rowBytes);
        std::memcpy(lower, kept.get(), rowBytes);
    }
    return std::move(*this);
}

Bitmap Bitmap::Premultiplied() const
{
    Bitmap result = *this;
    // SDL offers this for one channel order only, but all that matters is that alpha comes last.
    SDL_PremultiplyAlpha(_width, _height, SDL_PIXELFORMAT_BGRA32, Data(), _width * PixelBytes, SDL_PIXELFORMAT_BGRA32,
        result.Data(), _width * PixelBytes);
    return result;
}

}  // namespace platform

/*
 * Turns pictures into Theora packets and packets into the bytes of an Ogg file. The encoder starts
 * with the first picture, which supplies the size, and its headers are written before any frame.
 * Each picture is then converted to three planes and encoded, and the finished packets are drained
 * into the writer before the next picture is asked for.
 */
#include "engine/video/movie_encoder.h"

#include "base/error.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <memory>

namespace engine {

namespace {

constexpr int Quality = 28;  // Out of 63.
// Theora codes a frame in whole blocks of this many pixels a side.
constexpr int BlockSize = 16;

using Encoder = std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)>;

/// Gathers packets into the pages of a file.
class OggWriter {
public:
    OggWriter() { ogg_stream_init(&_stream, 1); }
    ~OggWriter() { ogg_stream_clear(&_stream); }
    // The destructor frees the stream's memory, so a copy would free it twice.
    OggWriter(const OggWriter&) = delete;
    OggWriter& operator=(const OggWriter&) = delete;

    void Add(ogg_packet& packet)
    {
        ogg_stream_packetin(&_stream, &packet);
        // Flushing after each packet gives the first header a page of its own, as Theora in Ogg
        // requires, and leaves nothing unwritten at the end. A long packet can fill several pages,
        // hence the loop.
        for (ogg_page page; ogg_stream_flush(&_stream, &page);) {
            File.append(page.header, page.header + page.header_len);
            File.append(page.body, page.body + page.body_len);
        }
    }

    std::string File;

private:
    ogg_stream_state _stream;
};

glm::ivec2 InWholeBlocks(glm::ivec2 size)
{
    // Rounds up: 16 stays 16 and 17 becomes 32.
    return (size + BlockSize - 1) / BlockSize * BlockSize;
}

Encoder StartEncoder(glm::ivec2 size, int framesPerSecond, OggWriter& writer)
{
    th_info info;
    th_info_init(&info);
    // The frame is padded to whole blocks; the picture size tells a player which part to show.
    info.frame_width = InWholeBlocks(size).x;
    info.frame_height = InWholeBlocks(size).y;
    info.pic_width = size.x;
    info.pic_height = size.y;
    info.fps_numerator = framesPerSecond;
    info.fps_denominator = 1;
    // One colour sample covers two by two pixels, which must match the half-size planes in
    // `Encode`.
    info.pixel_fmt = TH_PF_420;
    info.quality = Quality;
    Encoder encoder(th_encode_alloc(&info), th_encode_free);
    if (!encoder)
        throw base::Error("A movie cannot have that size or frame rate");

    th_comment comment;
    th_comment_init(&comment);
    // The encoder must hand out all its headers before it is given a frame.
    for (ogg_packet header; th_encode_flushheader(encoder.get(), &comment, &header) > 0;)
        writer.Add(header);
    th_comment_clear(&comment);
    return encoder;
}

/// One plane of BT.601: the weights of red, green and blue in 256ths, for every `step`th pixel.
std::vector<unsigned char> ToPlane(const platform::Bitmap& picture, int step, glm::ivec3 weights, int offset)
{
    const glm::ivec2 size = InWholeBlocks(picture.Size());
    std::vector<unsigned char> plane;
    for (int y = 0; y < size.y; y += step) {
        for (int x = 0; x < size.x; x += step) {
            // Beyond the right and bottom edges the last pixel is repeated: a picture 100 wide is
            // padded to 112, and columns 100 to 111 copy column 99.
            const platform::Pixel pixel
                = picture.At(std::min(x, picture.Width() - 1), std::min(y, picture.Height() - 1));
            // White luma is 16 + ((220 * 255 + 128) >> 8) = 235.
            plane.push_back(offset + ((weights.r * pixel.R + weights.g * pixel.G + weights.b * pixel.B + 128) >> 8));
        }
    }
    return plane;
}

void Encode(th_enc_ctx& encoder, const platform::Bitmap& picture)
{
    std::vector<unsigned char> luma = ToPlane(picture, 1, {66, 129, 25}, 16);
    // The weights of each colour plane add up to zero, so any grey gives exactly 128.
    std::vector<unsigned char> blue = ToPlane(picture, 2, {-38, -74, 112}, 128);
    std::vector<unsigned char> red = ToPlane(picture, 2, {112, -94, -18}, 128);
    const glm::ivec2 full = InWholeBlocks(picture.Size());
    const glm::ivec2 half = full / 2;
    // The planes borrow the vectors' memory. Rows are packed, so the stride equals the width.
    th_ycbcr_buffer planes = {{full.x, full.y, full.x, luma.data()}, {half.x, half.y, half.x, blue.data()},
        {half.x, half.y, half.x, red.data()}};
    if (th_encode_ycbcr_in(&encoder, planes) != 0)
        throw base::Error("The pictures of a movie must all have one size");
}

}  // namespace

std::string EncodeMovie(int frameCount, int framesPerSecond, const std::function<platform::Bitmap(int frame)>& picture)
{
    OggWriter writer;
    Encoder encoder(nullptr, th_encode_free);
    for (int frame = 0; frame < frameCount; ++frame) {
        const platform::Bitmap pixels = picture(frame);
        // With no frames at all this is never reached, and the result is an empty string.
        if (!encoder)
            encoder = StartEncoder(pixels.Size(), framesPerSecond, writer);
        Encode(*encoder, pixels);
        // The flag on the last frame lets the encoder mark the end of the stream.
        for (ogg_packet packet; th_encode_packetout(encoder.get(), frame == frameCount - 1, &packet) > 0;)
            writer.Add(packet);
    }
    return writer.File;
}

}  // namespace engine

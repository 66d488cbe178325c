/*
 * Takes an Ogg file apart into Theora packets and decodes them on demand into bitmaps. `Open`
 * copies all packets into memory and starts a decoder from the leading headers. `Picture` then
 * feeds the remaining packets in order, one for each frame, and converts the planes the decoder
 * holds at the end. Since a Theora frame can build on earlier ones, no packet is skipped on the
 * way.
 */
#include "engine/video/movie_decoder.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

using Packet = std::vector<unsigned char>;

bool StartsTheoraStream(const ogg_page& page)
{
    constexpr std::string_view signature = "\x80theora";
    // The length is checked first, so the comparison stays inside the page body.
    return ogg_page_bos(&page) && page.body_len >= static_cast<long>(signature.size())
        && std::memcmp(page.body, signature.data(), signature.size()) == 0;
}

/// The packets of the file's first Theora stream.
std::vector<Packet> ReadPackets(const std::string& file)
{
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    const auto size = static_cast<long>(file.size());
    if (char* buffer = ogg_sync_buffer(&sync, size)) {
        std::ranges::copy(file, buffer);
        ogg_sync_wrote(&sync, size);
    }

    std::vector<Packet> packets;
    ogg_stream_state stream{};
    bool found = false;
    ogg_page page;
    // Zero means that no whole page is left. A negative result means that bytes were skipped to
    // find the next page, so the loop goes on.
    while (const int result = ogg_sync_pageout(&sync, &page)) {
        // Only the first match opens the stream. Pages of other streams, such as sound, carry
        // another serial number and `ogg_stream_pagein` refuses them.
        if (result > 0 && !found && StartsTheoraStream(page))
            found = ogg_stream_init(&stream, ogg_page_serialno(&page)) == 0;
        if (result < 0 || !found || ogg_stream_pagein(&stream, &page) != 0)
            continue;
        ogg_packet packet;
        // A packet can span pages and a page can hold several, so one page yields none, one or
        // many. A negative result marks a gap and is passed over.
        while (const int whole = ogg_stream_packetout(&stream, &packet)) {
            if (whole > 0)
                packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }
    // Zeroed at its declaration, the stream can be cleared even when none was found.
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return packets;
}

ogg_packet View(Packet& packet, bool first)
{
    // Borrows the bytes, so the packet must outlive the view. A granule position of -1 means that
    // it is not known.
    ogg_packet view{};
    view.packet = packet.data();
    view.bytes = static_cast<long>(packet.size());
    view.b_o_s = first;
    view.granulepos = -1;
    return view;
}

std::uint8_t ToByte(int scaled)
{
    // The input is in 256ths; adding 128 rounds it. Luma 235 gives 298 * 219 = 65262, which
    // becomes 255.
    const int value = (scaled + 128) >> 8;
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

/// BT.601, as Theora stores it.
platform::Bitmap ToBitmap(const th_ycbcr_buffer& planes, const th_info& info)
{
    // Colour planes can have half the luma's width or height. With a shift of 1, columns 6 and 7
    // both read colour sample 3.
    const int shiftX = planes[1].width < planes[0].width ? 1 : 0;
    const int shiftY = planes[1].height < planes[0].height ? 1 : 0;
    platform::Bitmap pixels(static_cast<int>(info.pic_width), static_cast<int>(info.pic_height));
    platform::Pixel* out = pixels.Data();
    // The picture is a window inside the larger coded frame, so only that window is copied.
    for (std::ptrdiff_t y = info.pic_y; y < info.pic_y + info.pic_height; ++y) {
        const unsigned char* lumaRow = planes[0].data + y * planes[0].stride;
        const unsigned char* blueRow = planes[1].data + (y >> shiftY) * planes[1].stride;
        const unsigned char* redRow = planes[2].data + (y >> shiftY) * planes[2].stride;
        for (std::size_t x = info.pic_x; x < info.pic_x + info.pic_width; ++x) {
            // Luma runs from 16 for black to 235 for white; the colour samples are centred on 128.
            const int luma = 298 * (lumaRow[x] - 16);
            const int blue = blueRow[x >> shiftX] - 128;
            const int red = redRow[x >> shiftX] - 128;
            *out++ = {ToByte(luma + 409 * red), ToByte(luma - 100 * blue - 208 * red), ToByte(luma + 516 * blue), 255};
        }
    }
    return pixels;
}

// Identification, comments and setup come before the first frame.
constexpr std::size_t HeaderCount = 3;

th_dec_ctx* StartDecoder(std::vector<Packet>& packets, th_info& info)
{
    th_comment comment;
    th_comment_init(&comment);
    th_setup_info* setup = nullptr;
    // More than the headers is demanded, so an opened movie has at least one frame. The clamp in
    // `Picture` relies on that.
    bool valid = packets.size() > HeaderCount;
    for (std::size_t i = 0; valid && i < HeaderCount; ++i) {
        ogg_packet header = View(packets[i], i == 0);
        valid = th_decode_headerin(&info, &comment, &setup, &header) > 0;
    }
    th_dec_ctx* decoder = valid ? th_decode_alloc(&info, setup) : nullptr;
    // The setup is needed only while the decoder is allocated, so it is freed on success and
    // failure alike.
    th_setup_free(setup);
    th_comment_clear(&comment);
    return decoder;
}

}  // namespace

struct MovieDecoder::State {
    th_info Info{};
    std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> Decoder{nullptr, th_decode_free};
    std::vector<Packet> Packets;
    // Also the index of the next frame to decode.
    int DecodedFrames = 0;
};

std::unique_ptr<MovieDecoder> MovieDecoder::Open(const std::string& file)
{
    auto state = std::make_unique<State>();
    th_info_init(&state->Info);
    state->Packets = ReadPackets(file);
    state->Decoder.reset(StartDecoder(state->Packets, state->Info));
    return std::unique_ptr<MovieDecoder>(state->Decoder ? new MovieDecoder(std::move(state)) : nullptr);
}

MovieDecoder::MovieDecoder(std::unique_ptr<State> state)
    : _state(std::move(state))
{
}

// Defined here because `unique_ptr` needs the complete `State` to delete it.
MovieDecoder::~MovieDecoder() = default;

glm::ivec2 MovieDecoder::Size() const
{
    return {_state->Info.pic_width, _state->Info.pic_height};
}

float MovieDecoder::FramesPerSecond() const
{
    return static_cast<float>(_state->Info.fps_numerator) / static_cast<float>(_state->Info.fps_denominator);
}

int MovieDecoder::FrameCount() const
{
    return static_cast<int>(_state->Packets.size() - HeaderCount);
}

platform::Bitmap MovieDecoder::Picture(int frame)
{
    // After frame 2, asking for 5 decodes 3, 4 and 5, while asking for 1 decodes nothing and gives
    // frame 2 again.
    for (const int last = std::clamp(frame, 0, FrameCount() - 1); _state->DecodedFrames <= last;
        ++_state->DecodedFrames) {
        ogg_packet packet = View(_state->Packets[HeaderCount + static_cast<std::size_t>(_state->DecodedFrames)], false);
        th_decode_packetin(_state->Decoder.get(), &packet, nullptr);
    }
    th_ycbcr_buffer planes;
    // The planes point into the decoder's own memory, so they are converted before another packet
    // goes in.
    th_decode_ycbcr_out(_state->Decoder.get(), planes);
    return ToBitmap(planes, _state->Info);
}

}  // namespace engine

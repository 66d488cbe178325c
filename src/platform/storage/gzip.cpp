/*
 * Packs and unpacks gzip data in memory with zlib. Both directions set up a stream over the whole
 * input, and Drain calls deflate or inflate until the stream ends. A guard then frees zlib's
 * state, on a throw too.
 */
#include "platform/storage/gzip.h"

#include "base/error.h"

#define ZLIB_CONST
#include <fmt/core.h>
#include <zlib.h>

#include <array>
#include <memory>

namespace platform {
namespace {

/// Adding 16 is how zlib is asked for the gzip wrapper.
constexpr int GzipWindowBits = MAX_WBITS + 16;
// This is zlib's default, which deflateInit2 must be given outright.
constexpr int MemoryLevel = 8;

// The zeroed allocator fields select zlib's own. The stream points into the input, which must
// outlive it.
z_stream StreamOver(std::string_view input)
{
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

std::string Drain(z_stream& stream, int (*step)(z_stream*, int), int flush, size_t maxSize)
{
    std::string output;
    std::array<char, 1 << 16> piece;
    // A piece holds 64 KiB, so an output of 150000 bytes takes three rounds: 65536, 65536 and
    // 18928.
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_out = piece.size();
        status = step(&stream, flush);
        // When the input ends early, inflate returns Z_BUF_ERROR without a message, hence the
        // fallback text.
        if (status != Z_OK && status != Z_STREAM_END)
            throw base::Error(fmt::format("Damaged gzip data: {}", stream.msg ? stream.msg : "it is cut short"));
        output.append(piece.data(), piece.size() - stream.avail_out);
        // Checked after each piece, so the output passes the limit by one piece at most before
        // this throws.
        if (output.size() > maxSize)
            throw base::Error(fmt::format("The gzip data unpacks to more than {} bytes", maxSize));
    }
    return output;
}

}  // namespace

bool IsGzip(std::string_view bytes)
{
    return bytes.starts_with("\x1F\x8B");
}

std::string Gzip(std::string_view bytes, GzipLevel level)
{
    const int effort = level == GzipLevel::Best ? Z_BEST_COMPRESSION : Z_DEFAULT_COMPRESSION;
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, effort, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw base::Error("Cannot start packing");
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, deflateEnd);
    // Z_FINISH says that no more input follows.
    return Drain(stream, deflate, Z_FINISH, std::string::npos);
}

std::string Gunzip(std::string_view packed, size_t maxSize)
{
    z_stream stream = StreamOver(packed);
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK)
        throw base::Error("Cannot start unpacking");
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);
    return Drain(stream, inflate, Z_NO_FLUSH, maxSize);
}

}  // namespace platform

#include "platform/base64.h"

#include "base/text.h"

#include <openssl/evp.h>

namespace platform {
namespace {

/// Runs one of the library's block coders into a buffer that is large enough for either.
std::optional<std::string> Code(int (*coder)(unsigned char*, const unsigned char*, int), std::string_view input)
{
    std::string output(input.size() / 3 * 4 + 5, '\0');
    const int size = coder(reinterpret_cast<unsigned char*>(output.data()),
        reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    if (size < 0)
        return std::nullopt;
    output.resize(size);
    return output;
}

}  // namespace

std::string ToBase64(std::string_view bytes)
{
    return Code(EVP_EncodeBlock, bytes).value();
}

std::optional<std::string> FromBase64(std::string_view text)
{
    const std::string dense = base::Join(base::SplitAny(text, base::WhiteSpace), "");
    const std::string digits = base::TrimEnd(dense, "=");
    const size_t padding = dense.size() - digits.size();
    if (padding > 2 || digits.find_first_of("=-") != digits.npos)
        return std::nullopt;

    // The library decodes padding as zero bytes.
    auto bytes = Code(EVP_DecodeBlock, dense);
    if (!bytes || bytes->size() != dense.size() / 4 * 3)
        return std::nullopt;
    bytes->resize(bytes->size() - padding);
    return bytes;
}

}  // namespace platform
